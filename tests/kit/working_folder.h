// A working folder of a test executable's own: made fresh, with an empty "gauges" folder in it,
// the current folder for the whole executable, and removed at its end, so that executables run in
// parallel never share a file a gauge reads or writes relative to the working folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>

namespace kit {

class working_folder : public ::testing::Environment {
 public:
    explicit working_folder(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        std::random_device random;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            folder_ = base / (name_ + "_" + std::to_string(random()));
        } while (std::filesystem::exists(folder_));
        std::filesystem::create_directories(folder_ / "gauges");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }

    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }

    // Registers a working folder for the executable; call at namespace scope.
    static working_folder* add(std::string name) {
        return static_cast<working_folder*>(::testing::AddGlobalTestEnvironment(new working_folder(std::move(name))));
    }

 private:
    std::string name_;
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace kit
