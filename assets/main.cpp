// ostrel-assets DIR: lays the whole asset tree out into DIR, ready to be Ostrel's working
// folder. Pictures are drawn off screen, so no display is needed.
#include <QGuiApplication>
#include <csignal>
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
  // Past a file-size limit a write then fails with its reason, which is reported with the
  // file's name, instead of the kernel ending the run with a half-written file beside it.
  std::signal(SIGXFSZ, SIG_IGN);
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
