/*
 * Runs an app frame by frame on a virtual clock and turns lines of text into touches, keys and
 * reports. Execute looks up the first word in the command table and hands the rest of the line to
 * that handler. Gestures and keys set the input state and then call Frame, which moves the clock
 * by one sixtieth of a second and steps the app. A CommandError becomes a reply with "ok" false,
 * while other exceptions reach the caller.
 */
#include "playtest/Driver.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/sdl/KeyName.h"
#include "playtest/Sight.h"

namespace Quillmoor::playtest {
namespace {

/// Exactly `count` numbers, or nothing.
std::optional<std::vector<float>> TryNumbers(std::string_view arguments, std::size_t count) {
    std::vector<float> numbers;
    for (const auto word : Split(arguments, " ", EmptyPieces::Drop)) {
        const auto number = ParseFloat(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    // Too many numbers are as wrong as too few, so "1 2 3" is not a pair.
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::vector<float> Numbers(std::string_view arguments, std::size_t count) {
    if (auto numbers = TryNumbers(arguments, count)) return *numbers;
    throw CommandError(fmt::format("expected {} number{}", count, count == 1 ? "" : "s"));
}

/// A finger cannot touch beside the screen, so a script that does so has lost its way.
Vec2 OnScreen(float x, float y) {
    const Vec2 size = Camera::Current().ScreenSize();
    if (x < 0 || y < 0 || x > size.x || y > size.y) {
        throw CommandError(fmt::format("{} {} is outside the screen of {} by {} pixels", x, y, size.x, size.y));
    }
    return FromPicture({x, y});
}

Vec2 TapPosition(std::string_view arguments) {
    // Exactly two numbers are pixels of a screenshot, and all else is a name or text. So "12"
    // looks for a label, while a label that reads "10 20" cannot be found this way.
    if (const auto pixel = TryNumbers(arguments, 2)) return OnScreen((*pixel)[0], (*pixel)[1]);
    if (const auto seen = FindVisible(arguments)) return seen->bounds.Center();
    throw CommandError(fmt::format("nothing visible is called \"{}\"", arguments));
}

void SaveScreenshot(std::string_view file) {
    const Camera& camera = Camera::Current();
    const auto [width, height] = camera.ScreenSize();
    const auto picture = Engine::Current().Capture(camera.View(), static_cast<int>(width), static_cast<int>(height));
    // The tests run from left to right, so a missing picture is never encoded.
    if (!picture || file.empty() || !Disk::Write(file, EncodePng(*picture)))
        throw CommandError("cannot write the picture");
}

const DrawList& Batch() {
    return Engine::Current().Paint(Camera::Current().ScreenSize().y);
}

}  // namespace

// Members are built in the order of their declaration, so the clock and the sources exist before
// `launch` runs, and they outlive the app. The monkey gets the inverted seed, which starts its
// random sequence elsewhere.
Driver::Driver(const Launcher& launch, std::uint64_t seed, DateTime now)
    : virtualClock(now), sources(virtualClock, seed), monkeyRandom(~seed), launched(launch()) {
    AddBasicCommands();
}

Driver::~Driver() = default;

void Driver::AddCommand(std::string name, Command command) {
    // A command of the same name is replaced, so a later registration wins.
    commands[std::move(name)] = std::move(command);
}

Json Driver::Execute(std::string_view line) {
    line = Trim(line);
    // Without a space the whole line is the name, and the arguments are empty.
    const auto name = line.substr(0, line.find(' '));
    try {
        const auto command = commands.find(name);
        if (command == commands.end()) throw CommandError(fmt::format("unknown command \"{}\"", name));
        // Checked after the lookup, so a misspelt command is reported as unknown even when the
        // program has quit.
        if (Engine::Current().IsQuitting()) throw CommandError("the program has quit");
        Json reply = {{"ok", true}};
        command->second(Trim(line.substr(name.size())), reply);
        return reply;
    } catch (const CommandError& error) {
        // Whatever the handler had already put into its reply is dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::AddBasicCommands() {
    AddCommand("wait", [this](auto arguments, Json&) {
        const float seconds = Numbers(arguments, 1)[0];
        // Time backwards, or more than any run could wait for, is a typing error in the script.
        if (seconds < 0 || seconds > 1e6f) throw CommandError("expected seconds, from 0 to a million");
        Wait(seconds);
    });
    AddCommand("tap", [this](auto arguments, Json&) { Tap(TapPosition(arguments)); });
    AddCommand("drag", [this](auto arguments, Json&) {
        // In the order x, y of the start, then x, y of the end.
        const auto pixels = Numbers(arguments, 4);
        Drag(OnScreen(pixels[0], pixels[1]), OnScreen(pixels[2], pixels[3]));
    });
    AddCommand("back", [this](auto, Json&) { PressKey(Input::backKey); });
    AddCommand("key", [this](auto name, Json&) {
        const auto key = KeyName(name);
        if (!key) throw CommandError(fmt::format("no key is called \"{}\"", name));
        PressKey(*key);
    });
    AddCommand("type", [this](auto text, Json&) {
        Input::Current().Type(text);
        Frame();
    });
    AddCommand("pause", [this](auto, Json&) { SetInBackground(true); });
    AddCommand("resume", [this](auto, Json&) { SetInBackground(false); });
    AddCommand("date", [this](auto text, Json&) {
        const auto now = DateTime::FromIso(text);
        if (!now) throw CommandError("expected a time such as 2026-03-14T10:00:00");
        virtualClock.SetNow(*now);
    });
    // The fraction is cut off, so 2.9 gives two inputs. Zero or less only brings the program to
    // the foreground.
    AddCommand("monkey", [this](auto arguments, Json&) { Monkey(static_cast<int>(Numbers(arguments, 1)[0])); });
    AddCommand("shot", [](auto file, Json&) { SaveScreenshot(file); });
    AddCommand("tree", [](auto, Json& reply) { reply["nodes"] = DescribeVisible(); });
    AddCommand("frames", [this](auto, Json& reply) { ReportFrames(reply); });
}

// After quitting nothing moves, not even the clock. In the background the clock runs on, but the
// app is neither drained nor stepped.
void Driver::Frame() {
    if (Engine::Current().IsQuitting()) return;
    // Real time has to pass as well here, or the virtual seconds would run out long before an
    // answer could arrive.
    if (launched->IsWaitingForServer()) std::this_thread::sleep_for(std::chrono::duration<double>(frameLength));
    virtualClock.Advance(frameLength);
    if (Engine::Current().IsInBackground()) return;
    launched->Drain();

    // Measured in real time, since the virtual clock does not move during a step. Draining stays
    // outside the measurement.
    SystemClock stopwatch;
    const double start = stopwatch.Seconds();
    launched->Step(frameLength);
    if (batchEveryFrame) Batch();
    frameMilliseconds.push_back(static_cast<float>((stopwatch.Seconds() - start) * 1000));
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.25 seconds are 15 frames, and less than half a frame runs none.
    for (long frames = std::lround(seconds / frameLength); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double patience) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no time. The count grows even when the program has quit, which ends the
    // loop.
    for (double waited = 0; !condition(); waited += frameLength) {
        if (waited > patience) return false;
        Frame();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Drag(point, point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // Frame does not step the app in the background, so it would not see the finger there.
    if (Engine::Current().IsInBackground()) throw CommandError("the program is in the background");
    const Camera& camera = Camera::Current();
    Input& input = Input::Current();
    // Each position is converted just before it is sent, so the finger stays on its path in the
    // world even if the camera moves between frames.
    input.PressAt(camera.WorldToScreen(from));
    Frame();
    // With the press and the release, a tap takes 3 frames and a drag 14. After the third of
    // twelve moves the finger is a quarter of the way along.
    const int moves = from == to ? 1 : 12;
    for (int move = 1; move <= moves; ++move) {
        input.MoveTo(camera.WorldToScreen(Lerp(from, to, static_cast<float>(move) / moves)));
        Frame();
    }
    input.ReleaseAt(camera.WorldToScreen(to));
    Frame();
}

void Driver::PressKey(std::string_view key) {
    if (Engine::Current().IsInBackground()) throw CommandError("the program is in the background");
    Input::Current().PressKey(key);
    Frame();
}

void Driver::SetInBackground(bool inBackground) {
    Engine::Current().SetPaused(Engine::PauseReason::InBackground, inBackground);
    Frame();
}

void Driver::Monkey(int inputs) {
    Random& random = monkeyRandom;
    // Values in braces are evaluated from left to right, so one seed gives the same point with
    // every compiler.
    const auto anywhere = [&] { return Camera::Current().View().PointAt({random.Value(), random.Value()}); };
    // Most of a screen is scenery, so aim at things: half the taps at controls, and drags from whatever is drawn.
    const auto somethingSeen = [&](bool mustBeTappable) {
        auto seen = ListVisible();
        if (mustBeTappable) std::erase_if(seen, [](const Seen& one) { return !one.isControl; });
        return seen.empty() ? anywhere() : random.Pick(seen).bounds.Center();
    };

    // Taps, drags and keys throw in the background, so the monkey starts in the foreground and
    // returns there after each absence.
    SetInBackground(false);
    for (int i = 0; i < inputs && !Engine::Current().IsQuitting(); ++i) {
        // Of 100 inputs about 45 are taps, 28 of them aimed at controls, 25 are drags, 5 press
        // back, 2 leave and return, and 23 wait for up to 1.5 seconds.
        const int choice = random.Below(100);
        if (choice < 45) {
            Tap(choice < 28 ? somethingSeen(true) : anywhere());
        } else if (choice < 70) {
            const Vec2 from = somethingSeen(false);
            const Vec2 heading = Heading(90.0f * random.Below(4));
            // A choice from 45 to 63 drags along an axis, and one from 64 to 69 drags to a random
            // point.
            Drag(from, choice < 64 ? from + heading * random.Range(100.0f, 700.0f) : anywhere());
        } else if (choice < 75) {
            if (mayGoBack()) PressKey(Input::backKey);
        } else if (choice < 77) {
            SetInBackground(true);
            // Up to two minutes pass in one jump, without any frames.
            virtualClock.Advance(random.Range(0.0f, 120.0f));
            SetInBackground(false);
        } else {
            Wait(random.Range(0.0f, 1.5f));
        }
    }
    if (Engine::Current().IsQuitting()) throw CommandError("the monkey made the program quit");
}

void Driver::ReportFrames(Json& reply) {
    // Taking the times empties the list, so each report covers only the frames since the one
    // before.
    auto times = std::exchange(frameMilliseconds, {});
    std::ranges::sort(times);
    const auto percentile = [&](double share) {
        return times.empty() ? 0
                             : std::round(times[static_cast<std::size_t>((times.size() - 1) * share)] * 1000.0) / 1000;
    };
    reply["p50Ms"] = percentile(0.5);
    reply["p99Ms"] = percentile(0.99);
    reply["maxMs"] = percentile(1);
    reply["drawCalls"] = Batch().batches.size();
    // Set last, so the first report's times are without batching and later ones include it.
    batchEveryFrame = true;
}

}  // namespace Quillmoor::playtest
