/*
 * Runs the game binary headless on the web view demo scene, with a loopback web server in this
 * process serving its two pages. The page address reaches the game through a settings file, and a
 * play script does the tapping. The run is then judged from outside: by its exit code, its output,
 * the requests the server received and the screenshots left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/TestContent.h"

namespace hoshi::test {
namespace {

// The test registers no handler for missing.png, so the page is shown with an image that cannot be
// loaded.
const char* const kFirstPage = R"html(<html><head><title>お知らせ</title></head>
<body style="margin:0">
<a href="/next.html?from=top" style="display:block;height:100px;background:#ffe0a0;font-size:32px">次のページへ</a>
<div style="margin:12px">
<h1>星降る小径のお知らせ</h1>
<p>旧校舎の図書室で、美春と葵が見つけた古い日記。その最後のページには、まだ誰も読んでいない暗号が書かれていた。</p>
<img src="missing.png" width="200" height="80">
</div></body></html>)html";

std::string SecondPage() {
    std::string html = "<h2>二枚目のページ</h2>";
    // Forty paragraphs make the page long enough for the script's drag to scroll it.
    for (int i = 1; i <= 40; ++i) html += "<p>" + std::to_string(i) + "番目の段落。スクロールして読んでね。</p>";
    return html;
}

// The demo scene through the game binary: the page it opens from the setting, a tapped link,
// the browser button, a drag, closing and opening again; the screenshots show each step.
TEST(WebViewPlay, TheDemoShowsThePageFollowsALinkAndCloses) {
    LoopbackServer server;
    server.server.Get("/index.html", server.Reply(kFirstPage));
    server.server.Get("/next.html", server.Reply(SecondPage()));
    ASSERT_TRUE(server.Start());
    TestContent data;
    data.Write("settings.json", R"({"webview_demo": {"url": ")" + server.Url("/index.html") + R"("}})");
    const std::string shots = data.DirString() + "/shots";
    GameRun run = RunGame("--headless --scene WebViewDemo --assets " + RepoContent() + " --data-dir " +
                          data.DirString() + " --settings " + data.DirString() + "/settings.json --script " +
                          HOSHI_SOURCE_DIR + "/tests/play/webview_demo.play --screenshots " + shots);
    ASSERT_EQ(run.exit_code, 0) << run.output;

    int index = 0, next = 0;
    for (const auto& r : server.ReceivedSoFar()) {
        // The path is compared without its query, so a request for "/next.html?from=top" counts
        // here; the query itself is checked in the UrlOpener line below.
        index += r.path == "/index.html";
        next += r.path == "/next.html";
    }
    EXPECT_EQ(index, 2) << "opened at the start and again after closing";
    EXPECT_EQ(next, 1);
    EXPECT_NE(run.output.find("UrlOpener: open " + server.Url("/next.html?from=top")), std::string::npos) << run.output;
    for (const char* shot : {"01_page.png", "02_next.png", "03_scrolled.png", "04_closed.png"})
        EXPECT_TRUE(std::filesystem::exists(shots + "/" + shot)) << shot;
}

}  // namespace
}  // namespace hoshi::test
