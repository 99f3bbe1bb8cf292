// Writes the resource script of one build:
//   resource-script nettap|linetap|layer-test en|ja ICON MANIFEST OUTPUT
// (layer-test: the window layer's own test dialog, for its tests on Windows)

#include <cstdio>
#include <fstream>
#include <string_view>

#include "ResourceScript.h"
#include "res/ResourceSets.h"
#include "tests/platform/ui/TestResources.h"

namespace {

struct Build {
    std::string_view program;
    std::string_view language;
    const ResourceModule& (*resources)();
    VersionStrings version;
};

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

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s nettap|linetap|layer-test en|ja ICON MANIFEST OUTPUT\n",
                     argv[0]);
        return 2;
    }
    for (const Build& build : kBuilds) {
        if (build.program != argv[1] || build.language != argv[2]) continue;
        std::ofstream out(argv[5], std::ios::binary);
        out << WriteResourceScript(build.resources(), build.version, {argv[3], argv[4]});
        return out.good() ? 0 : 1;
    }
    std::fprintf(stderr, "%s: no build %s-%s\n", argv[0], argv[1], argv[2]);
    return 2;
}
