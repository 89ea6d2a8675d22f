// A fresh folder of its own for one test, removed with everything in it when
// the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace prognova::testing {

class tTempFolder {
public:
    tTempFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "prognova-test-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr)
            path_ = name;
        else
            ADD_FAILURE() << "cannot make a temporary folder";
    }
    ~tTempFolder()
    {
        if (path_.empty())
            return;
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    tTempFolder(const tTempFolder&) = delete;
    tTempFolder& operator=(const tTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of name inside the folder.
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }
    // The folder's path with a trailing '/', as the program's folder settings hold it.
    std::string Folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

}  // namespace prognova::testing
