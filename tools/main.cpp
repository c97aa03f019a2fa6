#include <iostream>
#include <string>
#include <vector>

#include "tools/FormulaCommand.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = FormulaCommand().run(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        // A full disk, say: the formula did not get out. A closed pipe ends the program
        // by SIGPIPE before this, quietly, as any filter; only where SIGPIPE is ignored
        // does it come here too.
        std::cerr << "vestrel-formula: cannot write the output\n";
        return 1;
    }
    return status;
}
