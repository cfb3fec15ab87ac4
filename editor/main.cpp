// Entry point of the editor. Until the framework's application object exists
// this only proves that the build links.
#include <cstdio>

int main() {
  std::puts("Quorvel 3D");
  return 0;
}
