// The rules of the forecast choice, without widgets: forecasting a game of two
// picked teams, when the list is full and Done may end it, what Cancel asks
// and takes back, and the text of a forecast's row.
#pragma once

#include "defines.h"
#include "messages.h"

#include <array>
#include <cstdint>
#include <string>

namespace prognova {

class tForecastChoice {
public:
    // Opens on the week record as it stands. roundGames is the number of
    // games of the playoff round the week code forecasts (0 for others).
    tForecastChoice(tQuickRec& quick, tSaveFlags& flags, std::int32_t weekCode, int playoffRounds,
                    std::int32_t roundGames);

    // Nothing was forecast when the dialog opened: the user chooses every game.
    bool ChooseAllMode() const { return chooseAllMode_; }
    // The first forecast made here.
    std::int32_t FirstNewSpread() const { return firstNewSpread_; }
    bool ForecastMade() const { return forecastMade_; }
    // The playoff round being forecast (1..R), 0 outside the playoff rounds.
    int Round() const { return round_; }
    // Games on neutral ground (the final).
    bool Neutral() const { return neutral_; }
    // Forecasts the list can hold: the last element of Spreads, never past
    // the pairs SpreadTeams holds.
    std::int32_t Capacity() const;

    enum class tForecast {
        Forecast,     // the game is forecast; more may follow
        Full,         // the game is forecast and the list is full
        NotTwoTeams,  // the picks are not two different teams (ErrTwoDifferentTeams)
        ListFull,     // no room for another game; nothing changed
        Refused,      // the forecast does not fit the rankings; nothing changed
    };
    // Forecasts the game team1 (visitor) at team2, both picked by number.
    tForecast ForecastTeams(const tRankings& rankings, std::int32_t team1, std::int32_t team2);

    // No more games can be forecast.
    bool Full() const;
    // Done may end the dialog: outside the playoff rounds once a forecast is
    // made here, in a playoff round once the list is full.
    bool DoneEnabled() const;

    // The question Cancel asks; 0 when it closes at once.
    int CancelQuestion() const;
    // Cancel answered Yes: the forecasts made here are withdrawn (their team
    // pairs stay), earlier ones are kept.
    void TakeBack();

private:
    tQuickRec& quick_;
    tSaveFlags& flags_;
    bool chooseAllMode_ = false;
    std::int32_t firstNewSpread_ = 1;
    bool forecastMade_ = false;
    bool forecastDoneBefore_ = false;
    bool doneEnabled_ = false;
    int round_ = 0;
    bool neutral_ = false;
    std::int32_t roundGames_ = 0;
};

// The five columns of forecast s's row: the first team (the favourite after
// forecasting), " over" or " vs" when the spread is 0, the second team, " by"
// or empty, the spread as "%5.1f" or " Even".
struct tSpreadRow {
    std::int32_t Team1 = NoEntry;
    std::int32_t Team2 = NoEntry;
    std::string Connector;
    std::string By;
    std::string Spread;
};
tSpreadRow SpreadRow(const tQuickRec& quick, std::int32_t s);

}  // namespace prognova
