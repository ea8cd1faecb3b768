/*
 * Runs the menu against an HTTP server inside the test process, which answers package requests
 * from a planned queue. A test sets the queue with Plan(), taps a cell and then compares requests,
 * warnings, cached files and the name text in the held package. The server's handlers run on other
 * threads, so the queue and the list of requests are shared under one mutex. The program's waits
 * are virtual, whereas a transfer takes real time.
 */
#include <httplib.h>

#include <deque>
#include <future>
#include <thread>

#include "engine/widgets/label.h"
#include "menu/row_icon_cell_view.h"
#include "menu/stages.h"
#include "menu_fixture.h"

namespace brockwen {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// What the server does with one request. NoPackage sends a web page with a status of success, and
// AnotherGames and OldVersion send readable packages with the wrong label, so these three can be
// refused only by their content.
enum class Answer {
  Whole,
  NotFound,
  Unavailable,
  CutOff,
  NoPackage,
  Stall,
  Moved,
  MovedToFile,
  MovedToFtp,
  AnotherGames,
  OldVersion
};

// A real server on loopback. It gives the planned answers in turn, and after them the whole package.
class Download : public MenuFixture {
 protected:
  Download() {
    server.Get("/games/.*", [this](const auto& request, auto& response) { Serve(request, response); });
    // Binding comes before listening, because the system picks the port and `base` needs its
    // number.
    base = fmt::format("http://127.0.0.1:{}/games/", server.bind_to_any_port("127.0.0.1"));
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // Must come before Open(), which writes the menu's settings to disk for the program to read.
    SettingsOf("DownloadManager")["downloadURL_android"] = base;
    Open();
  }

  // The promise is fulfilled first, since a handler held in a Stall would otherwise keep the
  // server from finishing.
  ~Download() override {
    closing.set_value();
    server.stop();
  }

  void Plan(std::deque<Answer> answers) {
    const std::scoped_lock lock(mutex);
    planned = std::move(answers);
  }

  // Hands over the list and leaves it empty, so each check sees only the requests since the last
  // call.
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
  }

  std::vector<fs::path> CachedFiles() {
    std::vector<fs::path> files;
    // Iterating over a folder that does not exist would throw; no folder simply means no files.
    if (!exists(player->DataFolders().cache)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(player->DataFolders().cache)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  // Virtual seconds from the tap on a cell until the program rests.
  double TimeToEnter(const std::string& project) {
    // The cell is found before the clock is read, so that the search is not counted.
    const Vec2 cell = player->FindCell(project);
    const double began = player->Device().device.Seconds();
    player->Tap(cell);
    return player->Device().device.Seconds() - began;
  }

  // Returns while the transfer is still under way. The flag is put back at once, so later taps
  // wait for rest again.
  void TapInAHurry(Vec2 point) {
    player->hurried = true;
    player->Tap(point);
    player->hurried = false;
  }

  std::string base;

 private:
  // Called on a thread of the server. It notes the request and takes the next answer in one locked
  // step, so that requests and answers keep the same order.
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request.path);
    const Answer answer = planned.empty() ? Answer::Whole : planned.front();
    if (!planned.empty()) planned.pop_front();
    // What lies under "moved" is Ruvenna's package, moved.
    const std::string name = fs::path(request.path).filename();
    const GameStage* stage = FindStage(name == "moved" ? "ruvenna" : name);
    // Built under the lock because PackageNamed() writes the same scratch file at each call.
    const std::string body = PackageNamed(name, PackageLabel(stage->projectName, stage->assetVersion));
    // Released before answering: a stalled handler that kept the lock would block Plan() and
    // TakeRequests() in the test.
    lock.unlock();

    switch (answer) {
      case Answer::Whole:
        return response.set_content(body, "application/zip");
      case Answer::NotFound:
        response.status = 404;
        return;
      case Answer::Unavailable:
        response.status = 503;
        return;
      case Answer::CutOff:
        // Announces the full length, sends half of it and then returns false, which ends the
        // connection. The client sees a body shorter than promised.
        return response.set_content_provider(body.size(), "application/zip",
                                             [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                               sink.write(body.data(), body.size() / 2);
                                               return false;
                                             });
      case Answer::NoPackage:
        return response.set_content("<html>Log in to use this network.</html>", "text/html");
      case Answer::Stall:
        // Sleeps until the destructor fulfils the promise, so the length of the stall is decided
        // by the client's timeout or by the end of the test.
        return closed.wait();
      case Answer::Moved:
        return response.set_redirect(base + "moved");
      case Answer::MovedToFile:
        return response.set_redirect("file://" + (ProgramFolder() / "data/common.zip").string());
      case Answer::MovedToFtp:
        return response.set_redirect("ftp://127.0.0.1:1/ruvenna");
      case Answer::AnotherGames:
        return response.set_content(PackageNamed("nessaby", PackageLabel("nessaby", 103)), "application/zip");
      case Answer::OldVersion:
        return response.set_content(PackageNamed(name, PackageLabel(name, 1803)), "application/zip");
    }
  }

  std::mutex mutex;
  std::deque<Answer> planned;
  std::vector<std::string> requests;
  std::promise<void> closing;
  // Shared, as more than one handler may wait on it. It is initialised from `closing` and so has
  // to be declared after it.
  const std::shared_future<void> closed = closing.get_future();
  httplib::Server server;
  // Declared last, so that it is destroyed and joined first, while the server and the state that
  // its handlers use still exist.
  std::jthread listener;
};

TEST_F(Download, EveryCellFetchesItsOwnPackageAndOpensItsOwnStage) {
  // In the order of the stages, so that the position gives the expected scene: "nessaby" is 1 and
  // "ruvenna" 18.
  const std::string projects[] = {"nessaby",  "pindrel", "vossel",   "tervasso", "brindlow", "mabrith",
                                  "gavrosse", "yabbern", "zelbrin",  "ostrevel", "lundrake", "drennick",
                                  "corrimac", "quorvel", "pelterin", "tamsolt",  "kulmora",  "ruvenna"};
  for (int stage = 1; const std::string& project : projects) {
    player->Enter(project);
    EXPECT_EQ(SceneIndex(), stage);
    EXPECT_EQ(HeldPackage(), project);
    EXPECT_THAT(TakeRequests(), ElementsAre("/games/" + project));
    // Cached files are named after the version: stage 4 gives 403.zip, while stage 18 has 2303.
    // Files of earlier rounds stay in the cache, hence Contains below.
    const std::string file = fmt::format("/{}.zip", stage == 18 ? 2303 : stage * 100 + 3);
    EXPECT_THAT(CachedFiles(), Contains(Property(&fs::path::native, EndsWith(file))));
    BackToMenu();
    ++stage;
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Download, ACachedPackageNeedsNoTransferUntilItIsDeleted) {
  player->Enter("ruvenna");
  TakeRequests();
  // The second run has nothing but the folders on disk to go by, so the package must come from the
  // cache.
  player->Restart();
  player->Enter("ruvenna");
  EXPECT_EQ(HeldPackage(), "ruvenna");
  EXPECT_THAT(TakeRequests(), IsEmpty());

  BackToMenu();
  player->Tap("tidyUp");
  player->Tap("delete");
  // The program must let go of the package as well as delete its file, or the next entry might
  // need no transfer.
  EXPECT_EQ(HeldPackage(), "");
  player->Tap("close");
  player->Enter("ruvenna");
  EXPECT_THAT(TakeRequests(), SizeIs(1));
}

TEST_F(Download, ANewVersionTakesThePlaceOfTheOldOne) {
  Plan({Answer::OldVersion});
  // Asks the package service directly for version 1803, so that an older file lies in the cache
  // before the menu wants 2303.
  const auto old = player->Device().platform.packages.Fetch(base + "ruvenna", "ruvenna 1803", 1803, 5);
  player->Settle();
  ASSERT_THAT(CachedFiles(), SizeIs(1));

  player->Enter("ruvenna");
  // One request comes from the direct fetch, the other from the menu. The check below allows a
  // single file, so the old one must be gone.
  EXPECT_THAT(TakeRequests(), SizeIs(2));
  EXPECT_THAT(CachedFiles(), ElementsAre(Property(&fs::path::native, EndsWith("/2303.zip"))));
}

TEST_F(Download, TwoFailuresCostTwoWarningsAndTwoSeconds) {
  // An entry without failures serves as the measure; the difference then holds only the waits
  // between the attempts.
  const double atOnce = TimeToEnter("kulmora");
  BackToMenu();

  Plan({Answer::Unavailable, Answer::CutOff});
  EXPECT_NEAR(TimeToEnter("ruvenna") - atOnce, 2, 0.15);
  EXPECT_EQ(SceneIndex(), 18);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(AllOf(HasSubstr("(1/3): ProtocolError, "), EndsWith(", URL: " + base + "ruvenna")),
                          HasSubstr("(2/3): DataProcessingError, ")));
}

TEST_F(Download, ThreeFailuresEndInTheErrorDialogAndLeaveNothingBehind) {
  for (const Answer failure :
       {Answer::NotFound, Answer::CutOff, Answer::NoPackage, Answer::AnotherGames, Answer::OldVersion}) {
    SCOPED_TRACE(static_cast<int>(failure));
    // From the second round on, this also shows that the failure gave the lock back.
    player->Enter("kulmora");
    BackToMenu();
    TakeRequests();

    // Exactly as many failures as there are attempts. A fourth request would be given a whole
    // package and show up in the count.
    Plan({failure, failure, failure});
    player->Tap(player->FindCell("ruvenna"));
    EXPECT_THAT(TakeRequests(), SizeIs(3));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("(1/3)"), HasSubstr("(2/3)"), HasSubstr("(3/3)")));
    EXPECT_TRUE(Shows("errorDialog"));
    EXPECT_FALSE(Shows("loadingDialog"));
    // The package of "kulmora" from the round's beginning must have been released too; its file is
    // the one that remains in the cache.
    EXPECT_EQ(HeldPackage(), "");
    EXPECT_THAT(CachedFiles(), SizeIs(1));
    player->Tap("close");
  }
}

TEST_F(Download, APackageForAGameThatThisBuildLacksEndsInTheErrorDialog) {
  // Only the scene's file goes, so the package still arrives and the failure comes when the scene
  // is loaded.
  fs::remove(player->DataFolders().Scene(18));
  player->Tap(player->FindCell("ruvenna"));
  // Taking the error also clears it from the log, where TearDown() would otherwise fail the test.
  EXPECT_THAT(player->log.Take(LogLevel::Error), ElementsAre("There is no scene 18."));
  player->Tap("close");
  player->Enter("kulmora");
}

TEST_F(Download, ARedirectIsFollowedOnlyToAWebAddress) {
  // Three requests use up the plan: two refused redirects, then a good one. Its target is asked
  // for with the queue empty and so gets the whole package.
  Plan({Answer::MovedToFile, Answer::MovedToFtp, Answer::Moved});
  player->Enter("ruvenna");
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(HasSubstr("(1/3): ProtocolError, "), HasSubstr("(2/3): ProtocolError, ")));
  // The package from the new address has the label of "ruvenna", so it is accepted, but its name
  // text is "moved", which tells where it came from.
  EXPECT_EQ(HeldPackage(), "moved");
}

// Takes the whole timeout in real time.
TEST_F(Download, AStallTimesOutWhileTheCaptionKeepsMoving) {
  using namespace std::chrono;
  Plan({Answer::Stall});
  const auto began = steady_clock::now();
  TapInAHurry(player->FindCell("ruvenna"));

  while (player->Device().platform.packages.IsBusy()) {
    const int drawn = player->Device().screen.presentedFrames;
    player->Wait(1.5);
    ASSERT_GT(player->Device().screen.presentedFrames, drawn);
    // Virtual waits do not use up the transfer's timeout, so the loop also sleeps in real time.
    std::this_thread::sleep_for(100ms);
  }
  player->Settle();

  // The lower bound shows that the timeout of about 20 seconds ran out, the upper one that it did
  // so only once; the second attempt is given a whole package.
  EXPECT_THAT(duration<double>(steady_clock::now() - began).count(), AllOf(Ge(19.9), Lt(30)));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("(1/3): Timeout, ")));
  EXPECT_EQ(SceneIndex(), 18);
}

TEST_F(Download, TheCaptionSpellsItselfOutAndBeginsAgain) {
  Plan({Answer::Stall});
  TapInAHurry(player->FindCell("ruvenna"));
  const SceneObject& dialog = *player->Program().FindByName("loadingDialog");
  Label& caption = *dialog.Children().back()->Find<Label>();
  // Adds up the letters' opacities, taking the caption's own where a letter has none. Two full
  // letters and a half-faded third give 2.5.
  const auto lettersAfter = [&](double seconds) {
    player->Wait(seconds);
    float shown = 0;
    for (int index = 0; index < caption.CharacterCount(); ++index) {
      shown += caption.Character(index).alpha.value_or(caption.color.a);
    }
    return shown;
  };

  const int count = caption.CharacterCount();
  ASSERT_GT(count, 5);
  // One cycle is half a second of nothing, 0.1 seconds for each letter, and half a second
  // complete. At 0.45 nothing shows; at 0.75, (0.75 - 0.5) / 0.1 = 2.5 letters do. The next two
  // waits end 0.05 seconds before and after the cycle's end, and 0.7 more leads to 0.75 in the new
  // one.
  EXPECT_EQ(lettersAfter(0.45), 0);
  EXPECT_NEAR(lettersAfter(0.3), 2.5, 0.2);
  EXPECT_EQ(lettersAfter(count * 0.1 + 0.2), count);
  EXPECT_EQ(lettersAfter(0.1), 0);
  EXPECT_NEAR(lettersAfter(0.7), 2.5, 0.2);
}

TEST_F(Download, WhileItRunsTheListStandsStillAndLeavingTheSceneFreesTheLock) {
  Plan({Answer::Stall});
  const Vec2 other = player->FindCell("kulmora");
  // Fetched before the tap, because afterwards a hit test at this point would meet the loading
  // dialog.
  RowIconCellView& otherCell = *player->Program().pointer.HitTest(other)->Parent()->Find<RowIconCellView>();
  TapInAHurry(player->FindCell("ruvenna"));
  while (TakeRequests().empty()) std::this_thread::yield();

  otherCell.OnClicked();  // Past the dialog, which would take a tap.
  player->Send({InputEvent::Kind::Wheel, other, 900});
  player->Wait(2);
  // The one sound belongs to the first tap, so the click on the other cell was ignored. The first
  // row is still there, so the wheel moved nothing.
  EXPECT_THAT(TakeSounds(), ElementsAre("button"));
  EXPECT_TRUE(Shows("Cell 0 to 1"));

  // Leaves the scene while the server still stalls. The abandoned transfer must neither try again
  // nor warn, and must not block the next one.
  BackToMenu();
  player->Enter("kulmora");
  EXPECT_THAT(TakeRequests(), ElementsAre("/games/kulmora"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace brockwen
