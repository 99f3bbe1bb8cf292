#include "support/CProgram.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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

}  // namespace

std::string BuildCProgram(const std::string& source, std::string* diagnostics) {
    std::string folderTemplate =
        (std::filesystem::temp_directory_path() / "session-program-XXXXXX").string();
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        *diagnostics = "no folder for the program";
        return {};
    }
    const std::filesystem::path folder = folderTemplate;
    std::ofstream(folder / "session.c", std::ios::binary) << source;
    const std::string command = "cd '" + folder.string() +
                                "' && cc -Wall -Wextra -Werror session.c "
                                "$(pkg-config --cflags --libs libmodbus) -o session "
                                ">diagnostics 2>&1";
    const int status = std::system(command.c_str());
    *diagnostics = FileText(folder / "diagnostics");
    if (ExitCode(status) != 0 || !diagnostics->empty()) return {};
    return (folder / "session").string();
}

ProgramRun RunProgram(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const std::string command =
        "'" + path + "' >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
    ProgramRun run;
    run.exitCode = ExitCode(std::system(command.c_str()));
    run.out = FileText(folder / "out");
    run.err = FileText(folder / "err");
    return run;
}
