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
        // A full disk or a closed pipe: the formula did not get out.
        std::cerr << "vestrel-formula: cannot write the output\n";
        return 1;
    }
    return status;
}
