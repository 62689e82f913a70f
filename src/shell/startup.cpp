/*
 * Starts the program: the application object comes first, then the seeding, then the windows, and
 * last the run whose result main returns. The windows are created through that object and found
 * later by number, so the menus need no pointers to each other.
 */
#include "shell/startup.h"

#include "lessons/add.h"
#include "lessons/dd.h"
#include "lessons/delitelir.h"
#include "lessons/nnd.h"
#include "lessons/oz.h"
#include "papers/kr1.h"
#include "papers/kr10.h"
#include "papers/kr12.h"
#include "papers/kr2.h"
#include "papers/kr3.h"
#include "papers/kr4.h"
#include "papers/kr5.h"
#include "papers/kr6.h"
#include "papers/kr7.h"
#include "papers/kr8.h"
#include "papers/kr9.h"
#include "platform/forms.h"
#include "problems/z1.h"
#include "problems/z2.h"
#include "problems/z3.h"
#include "problems/z4.h"
#include "problems/z5.h"
#include "problems/z6.h"
#include "problems/z7.h"
#include "problems/z8.h"
#include "problems/z9.h"
#include "rational/finger.h"
#include "rational/fraction.h"
#include "rational/maugli.h"
#include "shell/delim.h"
#include "shell/menu.h"
#include "shell/menukr.h"
#include "shell/menusr.h"
#include "shell/vch.h"
#include "works/sr1.h"
#include "works/sr2.h"
#include "works/sr3.h"

// The order also decides the order of the error boxes when pictures fail to load: windows 1 and 2
// report first. A window without a line here cannot be opened, because MenuOpenButton ignores a
// number it does not find.
void CreateAllForms(TApplication& app) {
  // Must stay first: the tests expect this window to be the application's main form.
  app.CreateForm<TForm1>();
  app.CreateForm<TForm2>();
  app.CreateForm<TForm3>();
  app.CreateForm<TForm4>();
  app.CreateForm<TForm5>();
  app.CreateForm<TForm6>();
  app.CreateForm<TForm7>();
  app.CreateForm<TForm8>();
  app.CreateForm<TForm9>();
  app.CreateForm<TForm10>();
  app.CreateForm<TForm11>();
  app.CreateForm<TForm12>();
  app.CreateForm<TForm13>();
  app.CreateForm<TForm14>();
  app.CreateForm<TForm15>();
  app.CreateForm<TForm16>();
  app.CreateForm<TForm17>();
  app.CreateForm<TForm18>();
  app.CreateForm<TForm19>();
  app.CreateForm<TForm20>();
  app.CreateForm<TForm21>();
  app.CreateForm<TForm22>();
  app.CreateForm<TForm23>();
  app.CreateForm<TForm24>();
  app.CreateForm<TForm25>();
  app.CreateForm<TForm26>();
  app.CreateForm<TForm27>();
  app.CreateForm<TForm28>();
  app.CreateForm<TForm29>();
  app.CreateForm<TForm30>();
  app.CreateForm<TForm31>();
  app.CreateForm<TForm32>();
  app.CreateForm<TForm33>();
  app.CreateForm<TForm34>();
  app.CreateForm<TForm35>();
  app.CreateForm<TForm36>();
}

int RunOstrel(int argc, char** argv) {
  // Has to exist before any window is created, and as a local it lives until Run has returned.
  TApplication app(argc, argv);
  Randomize();  // once, before the first window draws a number
  CreateAllForms(app);
  return app.Run();
}
