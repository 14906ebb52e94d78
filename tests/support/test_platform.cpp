/*
 * Builds the disk that a screen test runs on: a temporary root with a folder for the current
 * directory, one for supplied files and one per drive letter. The file double works in the same
 * folders that the helper methods read and write directly, so a test can check what the program
 * left there.
 */
#include "support/test_platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace numbrax2 {

namespace fs = std::filesystem;

namespace {

std::string makeTempRoot() {
  std::string pattern = (fs::temp_directory_path() / "numbrax2-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : pattern;
}

DiskLayout layoutUnder(const std::string& root) {
  DiskLayout layout;
  layout.currentDir = root + "/cwd";
  // The lambda keeps its own copy of root, because the layout is still used after the reference is
  // gone.
  layout.driveDir = [root](char letter) { return root + "/drives/" + letter; };
  layout.suppliedDir = root + "/supplied";
  return layout;
}

}  // namespace

// root_ is declared before files and app in the class, so it is already made when layoutUnder
// reads it.
TestPlatform::TestPlatform()
    : root_(makeTempRoot()),
      cwd_(root_ + "/cwd"),
      supplied_(root_ + "/supplied"),
      files(layoutUnder(root_)),
      app{screen, keys, printer, files, clock, random} {
  fs::create_directories(cwd_);
  fs::create_directories(supplied_);
  fs::create_directories(root_ + "/drives");
}

TestPlatform::~TestPlatform() {
  // Files are closed before their folders go, and the error code keeps remove_all from throwing in
  // a destructor.
  files.closeAll();
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string TestPlatform::makeDrive(char letter) {
  std::string dir = root_ + "/drives/" + letter;
  fs::create_directories(dir);
  return dir;
}

std::string TestPlatform::path(const std::string& name) const {
  // "b:X.DAT" gives drives/B/X.DAT: only the drive letter is raised to upper case.
  if (name.size() >= 2 && name[1] == ':')
    return root_ + "/drives/" +
           static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))) + "/" +
           name.substr(2);
  return cwd_ + "/" + name;
}

std::string TestPlatform::readFile(const std::string& name) const {
  std::ifstream in(path(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void TestPlatform::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool TestPlatform::fileExists(const std::string& name) const { return fs::exists(path(name)); }

std::string TestPlatform::listing() const {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(cwd_))
    names.insert(entry.path().filename().string());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace numbrax2
