/*
 * Checks that HttpUrl::Parse splits a URL into the parts a request needs, or yields nothing and
 * fills in an error text. Accepted and refused URLs run through separate tables. The last test
 * covers loopback detection and the escaping of appended query pairs.
 */
#include <gtest/gtest.h>

#include "engine/http/HttpUrl.h"

namespace engine {
namespace {

TEST(HttpUrl, ParsesTheFormsTheClientSends) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        int port;
        const char* target;
    };
    // The scheme decides the default port, the host is lowercased, and the fragment is dropped. In
    // the last row CR and LF become %0D and %0A, so a URL cannot add a header line.
    const Case cases[] = {
        {"http://127.0.0.1:8080/info", false, "127.0.0.1", 8080, "/info"},
        {"HTTPS://Config.Example.ORG/a/b?x=1#frag", true, "config.example.org", 443, "/a/b?x=1"},
        {"http://localhost", false, "localhost", 80, "/"},
        {"http://[::1]:9/p", false, "::1", 9, "/p"},
        {"http://h?q=1", false, "h", 80, "/?q=1"},
        {"http://h/a b\r\nX: y", false, "h", 80, "/a%20b%0D%0AX:%20y"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto url = HttpUrl::Parse(c.url, error);
        ASSERT_TRUE(url) << c.url << ": " << error;
        EXPECT_EQ(url->secure, c.secure) << c.url;
        EXPECT_EQ(url->host, c.host) << c.url;
        EXPECT_EQ(url->port, c.port) << c.url;
        EXPECT_EQ(url->target, c.target) << c.url;
    }
}

TEST(HttpUrl, RefusesWhatItCannotSendSafely) {
    for (const char* url : {"", "127.0.0.1/info", "ftp://h/", "http://", "http://:80/",
                            "http://user:pw@h/", "http://h:0/", "http://h:65536/", "http://h:/",
                            "http://h:8x/", "http://[::1/", "http://[nope]/", "http://h h/"}) {
        std::string error;
        EXPECT_FALSE(HttpUrl::Parse(url, error)) << url;
        EXPECT_FALSE(error.empty()) << url;
    }
}

TEST(HttpUrl, LoopbackHostsAndQueryEscaping) {
    for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "127.255.3.4", "::1"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    // A matching prefix is not enough: 127.0.0.1.nip is a name, not an address.
    for (const char* host : {"128.0.0.1", "10.0.0.1", "localhost.example.com", "127.0.0.1.nip",
                             "::2", "example.com", "0.0.0.0"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
    // Escaping works byte by byte, so the two-byte UTF-8 character becomes %C3%A9.
    EXPECT_EQ(AppendQuery("/p", {{"a b", "x&y=z"}, {"u", "\xc3\xa9~-._+/"}}),
              "/p?a%20b=x%26y%3Dz&u=%C3%A9~-._%2B%2F");
    // The joining character depends on the target: & after an existing pair, nothing after a bare
    // question mark.
    EXPECT_EQ(AppendQuery("/p?k=1", {{"m", ""}}), "/p?k=1&m=");
    EXPECT_EQ(AppendQuery("/p?", {{"m", "1"}}), "/p?m=1");
}

}  // namespace
}  // namespace engine
