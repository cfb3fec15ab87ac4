// qv_resgen: draws every interface picture, pointer image and the particle
// map of the editor and writes them into a folder.
//
//   qv_resgen <out-dir> [--sheets <docs-dir>]
//
// The same program always writes the same bytes, so the committed files in
// resources/ can be checked against a fresh run.
#include "contact_sheets.h"
#include "image_writers.h"
#include "resource_set.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheets") == 0)) {
    std::fprintf(stderr, "usage: qv_resgen <out-dir> [--sheets <docs-dir>]\n");
    return 2;
  }
  const std::string out = argv[1];
  int failures = 0;
  for (const resgen::ResourceSpec& spec : resgen::AllResources()) {
    const std::string path = out + "/" + spec.file;
    if (!resgen::WriteFile(path, resgen::EncodeResource(spec, spec.make()))) {
      std::fprintf(stderr, "qv_resgen: cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  if (argc == 4 && !resgen::WriteContactSheets(argv[3])) {
    std::fprintf(stderr, "qv_resgen: cannot write the contact sheets into %s\n", argv[3]);
    ++failures;
  }
  return failures ? 1 : 0;
}
