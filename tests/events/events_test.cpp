#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "cards/eutable.h"
#include "events/events.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "rules/program_fixture.h"
#include "rules/scripted_seats_fixture.h"
#include "screen/eudialog.h"
#include "seat/classicseat.h"
#include "seat/seat.h"
#include "support/game_player.h"
#include "support/scripted_seat.h"

namespace {

struct HEARD {
    HAPPENING what;
    signed char seat;
    signed char card;
    signed char answer;
    int offered = 0;
    bool operator==(const HEARD&) const = default;
};

std::vector<HEARD> heard;

void overhear(const EVENT& event) {
    heard.push_back({event.what, event.seat, event.card, event.answer, event.offered});
}

// Scripted players in every chair and only the test listening.
class EventsTest : public ScriptedSeatsTest {
  protected:
    void SetUp() override {
        ScriptedSeatsTest::SetUp();
        scriptseats();
        stoplistening();
        listen(overhear);
        heard.clear();
    }
};

TEST_F(EventsTest, ALoneBidAnnouncesEachBidDiscardAndGiftInTurn) {
    givehand(0, {"JH", "JD", "AH", "KH", "9C"});
    givehand(1, {"9D", "10D", "QD", "KD", "9S"});
    givehand(2, {"AC", "QC", "KC", "10H", "10S"});
    givehand(3, {"JS", "QS", "KS", "AD", "9H"});
    cardturnedup = cardnamed("QH");
    seats[0].orders = true;
    seats[0].alone = true;
    seats[1].cards = {cardnamed("9S")};
    seats[2].cards = {cardnamed("10H")};
    seats[0].cards = {cardnamed("9C")};

    decideonturnedupcard(1);

    EXPECT_EQ(heard, (std::vector<HEARD>{{HAPPENING::bid, 2, -1, 0},
                                         {HAPPENING::bid, 3, -1, 0},
                                         {HAPPENING::bid, 0, -1, 2},
                                         {HAPPENING::discard, 1, cardnamed("9S"), 0},
                                         {HAPPENING::give, 2, cardnamed("10H"), 0},
                                         {HAPPENING::discard, 0, cardnamed("9C"), 0}}));
}

// The history keeps the human's answers from this event alone, so it
// carries the choice and what taking it back would do.
TEST_F(EventsTest, AnAnswerInADialogIsAnnouncedWithWhatTakingItBackWouldDo) {
    for (const int offered : {undonothing, undostart, undowithin}) {
        heard.clear();
        keys({answer({rightkey, enterkey})});
        setdialog("Which one?", "");
        setbutton("<A>", 'a');
        setbutton("<B>", 'b');
        offerundo(offered);
        opendialogbox(questiondialog);
        EXPECT_EQ(heard, (std::vector<HEARD>{{HAPPENING::answered, -1, -1, 1, offered}}));
    }
}

TEST_F(EventsTest, EachCardPlayedIsAnnouncedAsItLands) {
    maketrump(0);
    givehand(1, {"AS", "9H"});
    givehand(2, {"10H", "KS"});
    givehand(3, {"9S", "AD"});
    givehand(0, {"QS", "JD"});
    seats[1].cards = {cardnamed("AS")};
    seats[2].cards = {cardnamed("KS")};
    seats[3].cards = {cardnamed("9S")};
    seats[0].cards = {cardnamed("QS")};

    leadoff(1);
    playofflead(1);

    EXPECT_EQ(heard, (std::vector<HEARD>{{HAPPENING::played, 1, cardnamed("AS"), 0},
                                         {HAPPENING::played, 2, cardnamed("KS"), 0},
                                         {HAPPENING::played, 3, cardnamed("9S"), 0},
                                         {HAPPENING::played, 0, cardnamed("QS"), 0}}));
}

using GameEventsTest = ProgramTest;

// A whole game as the listener hears it: one start, then per hand its
// beginning, its deals, each trick's cards, its winner and its clearing,
// and its score.
TEST_F(GameEventsTest, AGameIsHeardHandByHandAndTrickByTrick) {
    restart();
    writeconfig(10, "ALEX");
    ClassicSeat classic;
    sitdown(3, &classic);
    GamePlayer gameplayer(5, 1, false);
    heard.clear();
    // The program names its own listeners as it starts; this one joins
    // them at the first pause, long before the first deal.
    bool listening = false;
    headless_on_wait([&] {
        if (!listening) {
            listen(overhear);
            listening = true;
        }
        gameplayer.onwait();
    });
    ASSERT_TRUE(run({"euchre", "--seed", "5", "/noskip", "/nopass"}).exited);

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().what, HAPPENING::gamebegins);
    int hands = 0;
    int played = 0;
    for (size_t n = 1; n < heard.size(); ++n) {
        const HAPPENING what = heard[n].what;
        if (what == HAPPENING::handbegins) {
            ++hands;
            EXPECT_EQ(heard[n + 1].what, HAPPENING::dealt);
        } else if (what == HAPPENING::played) {
            ++played;
        } else if (what == HAPPENING::tricktaken) {
            EXPECT_TRUE(played == 4 || played == 3) << "cards before trick, entry " << n;
            played = 0;
            EXPECT_EQ(heard[n + 1].what, HAPPENING::trickcleared);
        } else if (what == HAPPENING::handscored) {
            --hands;
            EXPECT_EQ(hands, 0) << "one score a hand, entry " << n;
        }
    }
    // The game's last happening is its last hand's score; only the human's
    // answer to the question after it (whether to play again) follows.
    const auto last = std::find_if(heard.rbegin(), heard.rend(), [](const HEARD& entry) {
        return entry.what != HAPPENING::answered;
    });
    ASSERT_NE(last, heard.rend());
    EXPECT_EQ(last->what, HAPPENING::handscored);
    EXPECT_EQ(heard.back().what, HAPPENING::answered);
}

} // namespace
