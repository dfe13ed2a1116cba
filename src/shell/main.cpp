// The program's entry point: the start-up, the main window and the message loop.
#include "shell/main/start_up.h"

int main(int argc, char** argv) { return kivu::RunProgram(argc, argv, KIVU_VERSION); }
