// Writes the resource script of one build, or sets right what windres compiled of it:
//   resource-script nettap|linetap|layer-test en|ja ICON MANIFEST OUTPUT
//   resource-script nettap|linetap|layer-test en|ja --amend-compiled RES
// (layer-test: the window layer's own test dialog, for its tests on Windows)

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "CompiledDialogs.h"
#include "ResourceScript.h"
#include "res/ResourceSets.h"
#include "tests/platform/ui/TestResources.h"

namespace {

// One row of the table that main searches: program and language together are the key, compared
// with the first two arguments. The resources are held as a function, so only the chosen row's
// tables are asked for.
struct Build {
    std::string_view program;
    std::string_view language;
    const ResourceModule& (*resources)();
    VersionStrings version;
};

// Layer-test has an English row only, so "layer-test ja" matches nothing and ends in the "no
// build" message with exit code 2.
const Build kBuilds[] = {
    {"nettap", "en", &NettapEnglishResources,
     ProgramVersionStrings(u"Nettap", u"Nettap.exe", kEnglishVersionPlaceholders)},
    {"nettap", "ja", &NettapJapaneseResources,
     ProgramVersionStrings(u"Nettap", u"Nettap.exe", kJapaneseVersionPlaceholders)},
    {"linetap", "en", &LinetapEnglishResources,
     ProgramVersionStrings(u"Linetap", u"Linetap.exe", kEnglishVersionPlaceholders)},
    {"linetap", "ja", &LinetapJapaneseResources,
     ProgramVersionStrings(u"Linetap", u"Linetap.exe", kJapaneseVersionPlaceholders)},
    {"layer-test", "en", &LayerTestResources,
     ProgramVersionStrings(u"Layer Test", u"platform_ui_tests.exe", kEnglishVersionPlaceholders)},
};

constexpr std::string_view kAmendCompiled = "--amend-compiled";

// Rewrites the file in place: all of it is read into memory, amended there and written back under
// the same path.
int AmendCompiled(const char* program, const ResourceModule& resources, const char* path) {
    std::vector<unsigned char> compiled;
    {
        // The inner scope closes the input before the same path is opened for writing.
        std::ifstream in(path, std::ios::binary);
        compiled.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string error;
    if (!AmendCompiledDialogs(compiled, resources, &error)) {
        std::fprintf(stderr, "%s: %s: %s\n", program, path, error.c_str());
        return 1;
    }
    // Opening truncates the file, so it waits until the amendment has succeeded; after a failed
    // one the file on disk is unchanged.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(compiled.data()),
              static_cast<std::streamsize>(compiled.size()));
    return out.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The argument count tells the two forms apart: five with the option in third place amends,
    // six writes a script. Since kAmendCompiled is a string_view, == compares text and not
    // pointers.
    const bool amend = argc == 5 && argv[3] == kAmendCompiled;
    if (argc != 6 && !amend) {
        std::fprintf(stderr,
                     "usage: %s nettap|linetap|layer-test en|ja ICON MANIFEST OUTPUT\n"
                     "       %s nettap|linetap|layer-test en|ja %s RES\n",
                     argv[0], argv[0], kAmendCompiled.data());
        return 2;
    }
    for (const Build& build : kBuilds) {
        if (build.program != argv[1] || build.language != argv[2]) continue;
        if (amend) return AmendCompiled(argv[0], build.resources(), argv[4]);
        std::ofstream out(argv[5], std::ios::binary);
        out << WriteResourceScript(build.resources(), build.version, {argv[3], argv[4]});
        // A failed open leaves the stream in a failed state, so it also ends in exit code 1.
        return out.good() ? 0 : 1;
    }
    std::fprintf(stderr, "%s: no build %s-%s\n", argv[0], argv[1], argv[2]);
    return 2;
}
