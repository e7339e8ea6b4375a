/*
 * Checks that urlPath cuts the path out of a URL, giving "/" when nothing but a host is there and
 * an empty string when the text has no scheme and host, such as a bare path or a mailto address.
 */
#include "engine/services/UrlPath.h"

#include <gtest/gtest.h>

using engine::urlPath;

TEST(UrlPath, IsThePathWithoutQueryOrFragment) {
    struct Case {
        const char* url;
        const char* path;
    } cases[] = {
        {"https://maker.example/mofutama/amoad1a.html", "/mofutama/amoad1a.html"},
        {"HTTPS://maker.example/a/b.html?x=1#y", "/a/b.html"},
        {"https://maker.example", "/"},
        {"https://maker.example?x", "/"},
        {"https://maker.example#y", "/"},
        {"/mofutama/amoad1a.html", ""},
        {"mailto:a@b.example", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(urlPath(c.url), c.path) << c.url;
}
