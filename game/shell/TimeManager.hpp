#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/http_client.hpp"

namespace game {

// Fetches today's date from a world-time web service. Nothing in the game starts it; scenes
// may, through Init.
class TimeManager : public engine::ComponentT<TimeManager> {
  public:
    // The service's address when the scene names none; OLDHOUSE_TIME_URL overrides both.
    static constexpr const char* kDefaultTimeApiUrl = "https://time.oldhouse.example/now.json";

    struct TimeData {
        std::string datetime;
        int iYear = 0;
        int iMouth = 0;
        int iDay = 0;

        // The first three pieces of datetime between "-" as numbers.
        void Init();
        std::string ToString() const;
    };

    // Authored; empty takes the default.
    std::string TIME_API_URL;
    TimeData CURRENT_TIME;

    void Awake() override;
    void Update() override;
    // Logs the date held, then asks the service for today's.
    void Init();
    bool IsReadyInternet() const;

    // Reads an answer of the service into `out`; false, with the reason, when the answer is
    // not JSON or has no "datetime" that begins with a date written year-month-day.
    static bool ReadAnswer(std::string_view _body, TimeData& out, std::string& error);

    // The address requests go to.
    const std::string& Url() const { return url; }
    bool IsFetching() const { return http.Pending() > 0; }

  private:
    engine::Routine IeGetTime();

    std::string url;
    engine::OwnHttpClient http;
};

}  // namespace game
