/*
 * Provides a temporary data folder and a fixture that has a server with the maker routes already
 * running before the test body begins. The fixture's constructor sets the token and starts the
 * server, and Get then sends requests to it. Member order matters: the folder is created before
 * the server that receives its path, and is deleted only after the server is gone.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/http/HttpClient.h"
#include "server/LocalServer.h"
#include "server/maker/MakerConfigRoutes.h"

namespace localserver::testing {

// A fresh data folder removed with everything in it.
class DataFolder {
public:
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ashcamp-srv-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable string,
        // and the path is taken only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~DataFolder() {
        // Collects a failed removal instead of throwing, since an exception leaving a destructor
        // would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // when Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

constexpr const char* kAppToken = "0f8e6c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";

// A running server with the maker routes, and a client to reach it.
class ServerTest : public ::testing::Test {
protected:
    ServerTest() {
        maker.SetAppToken(kAppToken);
        if (!server.Start()) {
            // A fatal gtest assertion cannot be used in a constructor, so a failed start is
            // thrown.
            throw std::runtime_error("the server did not start");
        }
    }

    engine::HttpResponse Get(const std::string& path, const std::string& token = kAppToken,
                             std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        engine::HttpRequest request;
        // Accepts a path on this server or a complete URL, such as the one a version answer names.
        request.url = path.rfind("http", 0) == 0 ? path : server.BaseUrl() + path;
        if (!token.empty()) {
            request.headers.emplace("Authorization", "Bearer " + token);
        }
        request.timeout = timeout;
        return client.SendBlocking(request);
    }

    DataFolder data;
    // Tests read the request record, which would stay empty with a limit of 0.
    LocalServer server{{.dataFolder = data.Path(), .recordedRequests = 256}};
    MakerConfigRoutes& maker = server.AddModule<MakerConfigRoutes>();
    engine::HttpClient client;
};

}  // namespace localserver::testing
