// The program: the command line of the app layer, with the window client as its
// front end when the build has one.
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    zorvic::app::Frontends frontends;
    return zorvic::app::RunCommandLine(argc, argv, frontends);
}
