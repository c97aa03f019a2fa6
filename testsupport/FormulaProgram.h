#pragma once

#include <string>
#include <vector>

// What a run of vestrel-formula's command left: its exit status and both streams.
struct FormulaRun {
    int status = -1;      // the exit status; -1 when it did not exit (a signal ended it)
    int waitStatus = -1;  // as waitpid gives it, for a run in a process of its own
    std::string out, err;
};

// The command in this process, as the program's main runs it; mpfrLibrary names the file
// --check loads MPFR from, or nullptr for the command's own.
FormulaRun runFormulaCommand(const std::vector<std::string>& args,
                             const char* mpfrLibrary = nullptr);

// What a good command prints, without its last newline; a failure of the test when its
// status is not 0.
std::string formulaLine(const std::vector<std::string>& args);

// The built program, started with the arguments in a process of its own, both streams
// into files. A run that cannot be started has status -1 and a failure added to the test.
FormulaRun runFormulaProgram(const std::vector<std::string>& args);

// argv[0] started with argv, writing its stdout into a pipe whose reading end is already
// closed, as under `| head -c 10` once head has its bytes; SIGPIPE as the starting shell
// leaves it. Its stderr is kept; out stays empty.
FormulaRun runIntoClosedPipe(const std::vector<std::string>& argv);

// The built program's file, for a test that starts it through the shell.
const char* formulaProgramPath();
