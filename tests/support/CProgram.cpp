#include "support/CProgram.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int ExitCode(int status) {
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

CProgram::CProgram(const std::string& source) {
    std::string folder = (std::filesystem::temp_directory_path() / "c-program-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        diagnostics_ = "no folder for the program";
        return;
    }
    folder_ = folder;
    std::ofstream(folder_ / "session.c", std::ios::binary) << source;
    const std::string command = "cd " + Quoted(folder_) +
                                " && cc -Wall -Wextra -Werror session.c "
                                "$(pkg-config --cflags --libs libmodbus) -o session "
                                ">diagnostics 2>&1";
    const int status = std::system(command.c_str());
    diagnostics_ = FileText(folder_ / "diagnostics");
    built_ = ExitCode(status) == 0 && diagnostics_.empty();
}

CProgram::~CProgram() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

ProgramRun CProgram::Run() const {
    const std::string command = Quoted(folder_ / "session") + " >" + Quoted(folder_ / "out") +
                                " 2>" + Quoted(folder_ / "err");
    ProgramRun run;
    run.exitCode = ExitCode(std::system(command.c_str()));
    run.out = FileText(folder_ / "out");
    run.err = FileText(folder_ / "err");
    return run;
}
