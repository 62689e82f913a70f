// ostrel-assets DIR: lays the whole asset tree out into DIR, ready to be Ostrel's working
// folder. Pictures are drawn off screen, so no display is needed.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "asset_tree.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: ostrel-assets DIR\n"
                 "Lays out Ostrel's working folder (pictures, task sheets and empty\n"
                 "statistics logs) into DIR. Existing logs and records are kept.\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    LayOutAssetTree(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrel-assets: %s\n", error.what());
    return 1;
  }
  return 0;
}
