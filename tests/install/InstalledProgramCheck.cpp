// Starts an installed program through its launcher, as the Start menu does, and uses its window
// from outside as a person would: waits for the master window of the build expected in the
// user's language and, for Nettap given a port, types 127.0.0.1 and the port, creates and
// connects a context and reads ten holding registers from the simulated slave there.
// Usage: installed-program-check LAUNCHER BUILD [NETTAP_SLAVE_PORT]
//   BUILD: nettap-en, nettap-ja, linetap-en or linetap-ja

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "res/resource.h"
#include "tests/windows/ExpectedBuild.h"
#include "tests/windows/ProgramUnderTest.h"

namespace {

constexpr std::string_view kBuilds[] = {"nettap-en", "nettap-ja", "linetap-en", "linetap-ja"};

bool Shows(const ProgramUnderTest& program, int id, const std::wstring& expected,
           const char* what) {
    const std::wstring shown = program.Text(id);
    if (shown == expected) return true;
    std::fwprintf(stderr, L"%hs: \"%ls\", expected \"%ls\"\n", what, shown.c_str(),
                  expected.c_str());
    return false;
}

// Holding register N of the simulated slave holds N.
bool ReadRegistersThroughWindow(const ProgramUnderTest& nettap, const std::wstring& port) {
    nettap.Type(IDC_NETADDR, L"127.0.0.1");
    nettap.Type(IDC_EDIT_PORT, port);
    nettap.Click(IDC_BTN_NEW);
    if (!Shows(nettap, IDC_EDIT_RETURN, L"errno = 0 : No error\n", "modbus_new_tcp")) return false;
    nettap.Click(IDC_BTN_CONNECT);
    if (!Shows(nettap, IDC_EDIT_RETURN, L"ret = 0 : No error\n", "modbus_connect")) return false;
    nettap.Type(IDC_EDIT_RR_ADDR, L"0");
    nettap.Type(IDC_EDIT_RR_NB, L"10");
    nettap.Click(IDC_BTN_READ_REGISTERS);
    return Shows(nettap, IDC_EDIT_RETURN, L"ret = 10 : No error\n", "modbus_read_registers") &&
           Shows(nettap, IDC_EDIT_RR_DATA, L"0000 0001 0002 0003 0004 0005 0006 0007 0008 0009 ",
                 "the registers read");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring buildArgument = argc >= 3 ? argv[2] : L"";
    const std::string build(buildArgument.begin(), buildArgument.end());
    if (argc < 3 || argc > 4 || std::ranges::find(kBuilds, build) == std::end(kBuilds)) {
        std::fwprintf(stderr,
                      L"usage: %ls LAUNCHER nettap-en|nettap-ja|linetap-en|linetap-ja "
                      L"[NETTAP_SLAVE_PORT]\n",
                      argv[0]);
        return 2;
    }
    const std::u16string caption = ExpectedFor(build).caption;
    const ProgramUnderTest program(argv[1], std::wstring(caption.begin(), caption.end()));
    if (program.Window() == nullptr) {
        std::fwprintf(stderr, L"%ls showed no window of %hs\n", argv[1], build.c_str());
        return 1;
    }
    return argc < 4 || ReadRegistersThroughWindow(program, argv[3]) ? 0 : 1;
}
