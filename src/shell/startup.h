// Start-up: the application object, the one seeding of the generator, and every window
// created once, in number order, the main menu first.
#pragma once

class TApplication;

// Creates the 36 windows in order; each runs its creation handler as it is created.
void CreateAllForms(TApplication& application);
// The program body.
int RunOstrel(int argc, char** argv);
