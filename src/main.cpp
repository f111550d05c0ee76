// The program: the command line of the app layer, with the window client as its
// front end when the build has one.
#include "app/CommandLine.h"

#ifdef ZORVIC_CLIENT
#include "client/Play.h"
#endif

int main(int argc, char** argv) {
    zorvic::app::Frontends frontends;
#ifdef ZORVIC_CLIENT
    frontends.play = zorvic::client::Play;
#endif
    return zorvic::app::RunCommandLine(argc, argv, frontends);
}
