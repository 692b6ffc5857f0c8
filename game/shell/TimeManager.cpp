/*
 * Asks a web service for the date and keeps the last valid one in CURRENT_TIME. Awake settles the
 * address, Init starts the request routine, and Update polls the client while that routine waits.
 * ReadAnswer checks the reply before anything is stored, so a failed request or a bad answer
 * leaves the date held as it was.
 */
#include "game/shell/TimeManager.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <regex>

#include "engine/core/json_limits.hpp"
#include "engine/core/world.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/shell/Internet.hpp"

namespace game {

namespace {

// Time answers are a few hundred bytes.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// Reads leading digits and stops at the first other character: "07" gives 7 and "05T10" gives 5.
// Text without leading digits, or a number too large for int, leaves 0.
int ParsePiece(std::string_view _piece) {
    int value = 0;
    std::from_chars(_piece.data(), _piece.data() + _piece.size(), value);
    return value;
}

}  // namespace

// "12-7-5" fills the fields with 12, 7 and 5. When the dashes run out early, the remaining fields
// keep their earlier values.
void TimeManager::TimeData::Init() {
    std::string_view rest = datetime;
    int* fields[] = {&iYear, &iMouth, &iDay};
    for (int* field : fields) {
        const std::size_t dash = rest.find('-');
        *field = ParsePiece(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
}

std::string TimeManager::TimeData::ToString() const {
    return "{datetime: \"" + datetime + "\", year: " + std::to_string(iYear) +
           ", month: " + std::to_string(iMouth) + ", day: " + std::to_string(iDay) + "}";
}

bool TimeManager::ReadAnswer(std::string_view _body, TimeData& out, std::string& error) {
    const auto json = engine::parseJsonBounded(_body, &error);
    if (!json) {
        error = "the answer is not JSON: " + error;
        return false;
    }
    if (!json->is_object() || !json->contains("datetime") || !(*json)["datetime"].is_string()) {
        error = "the answer has no \"datetime\" text";
        return false;
    }
    const std::string datetime = (*json)["datetime"].get<std::string>();
    // Anchored at the start only, so a time after the date is allowed; match.str() below keeps
    // just the ten characters of the date. Being static, the pattern is compiled once.
    static const std::regex kDate("^\\d{4}-\\d{2}-\\d{2}");
    std::smatch match;
    if (!std::regex_search(datetime, match, kDate)) {
        // Cut to 64 characters so that a long answer cannot flood the log.
        error =
            "the answer's datetime \"" + datetime.substr(0, 64) + "\" does not begin with a date";
        return false;
    }
    TimeData read;
    read.datetime = match.str();
    read.Init();
    // The pattern checks digits only and would let month 13 or day 00 through; these bounds turn
    // them away.
    if (read.iMouth < 1 || read.iMouth > 12 || read.iDay < 1 || read.iDay > 31) {
        error = "the answer's date " + read.datetime + " is not a day of the calendar";
        return false;
    }
    // The caller's value is written only after all checks have passed, which lets IeGetTime hand
    // over CURRENT_TIME directly.
    out = read;
    return true;
}

void TimeManager::Awake() {
    // Settled once here, so a TIME_API_URL changed after Awake does not alter where requests go.
    url = engine::ServiceUrl("OLDHOUSE_TIME_URL",
                             TIME_API_URL.empty() ? kDefaultTimeApiUrl : TIME_API_URL);
}

void TimeManager::Update() {
    http.Poll();
}

bool TimeManager::IsReadyInternet() const {
    return Internet::isAvailable(world());
}

void TimeManager::Init() {
    TheDataManager::DebugLog("CURRENTIME: " + CURRENT_TIME.ToString());
    StartRoutine(IeGetTime());
}

engine::Routine TimeManager::IeGetTime() {
    engine::HttpRequest request;
    request.url = url;
    // Limits how much of an unexpectedly large reply is accepted.
    request.maxBodyBytes = kMaxAnswerBytes;
    const engine::HttpCall call = engine::HttpCall::Start(http.get(), std::move(request));
    TheDataManager::DebugLog("getting real datetime...");
    // Named: g++ 12 frees a capturing awaiter that is a temporary of co_await twice.
    const engine::WaitUntil answered{[call] { return call.done(); }};
    co_await answered;
    const engine::HttpResponse& answer = call.response();
    if (!answer.ok) {
        spdlog::warn("time service: Error: {}", answer.error);
        co_return;
    }
    std::string error;
    if (!ReadAnswer(answer.body, CURRENT_TIME, error))
        spdlog::warn("time service: {}; the date stays {}", error, CURRENT_TIME.datetime);
}

}  // namespace game
