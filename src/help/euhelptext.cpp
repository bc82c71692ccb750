/*
 * Holds the wording of the help as a fixed table of pages and hands out one page at a time as
 * finished strings. drawhelppage asks for a page by its index, counted from 0, and prints the
 * lines it gets back one per row, so the order of the table is the order on screen. On the way out
 * each line passes through withtarget, which puts in the current winning score; the table itself
 * is never changed. Nothing is kept between calls, so a page can be asked for again or in any
 * order.
 */
#include "help/euhelptext.h"

#include <string_view>

#include "cards/euchre.h"

namespace {

// "{target}" stands for the points that win a game.
// clang-format off
const char* const pages[helppagecount][helppagelines] = {
    {
        "THE CARDS",
        "",
        "Euchre is played by four players in two sides with 24 cards: the nine,",
        "ten, jack, queen, king and ace of each suit. You sit at the bottom; your",
        "partner sits at the top, and the players at the left and the right play",
        "against you. Each player is dealt five cards and one more card is turned",
        "up in the middle of the table.",
        "",
        "One suit is made trump for the hand, and any trump beats any card of the",
        "other suits. The highest trump is the jack of the trump suit, the right",
        "bower; next comes the other jack of the same colour, the left bower,",
        "which from then on counts as a trump and no longer as its own suit. Then",
        "come the ace, king, queen, ten and nine of trump.",
        "",
        "In the other suits the ace is high and the nine is low.",
    },
    {
        "MAKING TRUMP",
        "",
        "First round: from the dealer's left, each player in turn may pass or",
        "order up the turned-up card. Its suit becomes trump, and the dealer",
        "picks the card up and discards one card. The dealer, last to speak, may",
        "pick it up himself or herself.",
        "",
        "Second round: when all four pass, the card is turned down, and each",
        "player in turn may name another suit as trump, or pass. When all four",
        "pass again the cards are thrown in and the next player deals (with",
        "/stick the dealer must then name a suit).",
        "",
        "Going alone: whoever makes trump may play alone, and the partner sits",
        "the hand out. The passed card is this game's house rule, not a rule of",
        "Euchre: the partner first passes his or her best card over to the lone",
        "player, who discards one card in its place. It is on unless /nopass.",
    },
    {
        "PLAYING THE TRICKS",
        "",
        "The player at the dealer's left leads the first trick. Everyone must",
        "follow the suit that was led if they can (the left bower is a trump, so",
        "it follows trump); a player who cannot may play any card. The highest",
        "trump takes the trick, or, with no trump in it, the highest card of the",
        "suit led. Whoever takes a trick leads the next one.",
        "",
        "SCORING",
        "",
        "The side that made trump scores 1 point for 3 or 4 tricks and 2 points",
        "for all five (a march). A lone player who takes all five scores 4.",
        "Makers who take fewer than 3 tricks are euchred: the other side scores 2.",
        "The first side to reach {target} points wins the game.",
    },
    {
        "THE TABLE",
        "",
        "Score boards, at the top: your side (you and your partner) on the left,",
        "the other side on the right, each with its points and its tricks in the",
        "hand. Each player's name stands beside his or her cards; your partner is",
        "the player at the top.",
        "",
        "Bottom left: the player who dealt (\"Dealt\") and the player who leads",
        "the trick (\"Lead\").",
        "",
        "Bottom right, the trump panel: who made trump, how (ordered up, picked up",
        "by the dealer, or made in the second round) and the trump suit.",
        "",
        "The computer players say their bids in speech balloons. The top line has",
        "the speed bar, ESC - QUIT and F10 - ABOUT.",
    },
    {
        "KEYS",
        "",
        "At any moment:",
        "  Esc                      quits at once",
        "  F1                       this help",
        "  F2, F3, F4               the last trick; your statistics; the review",
        "  F10                      the about screen",
        "  Alt+Space or Ctrl+Space  the boss screen, and back to the game",
        "  + and -                  game speed, faster and slower",
        "",
        "In a question: Tab or Right moves to the next button (or card), Left back,",
        "Enter or Space chooses, the letter in angle brackets (P<a>ss) chooses its",
        "button at once, ? gives a hint (the expert's choice, each answer's worth)",
        "and u at a bid or a card takes your last answer back, as far as the hand's",
        "first. Name entry: letters, Backspace, Enter.",
        "Mouse: a left click on a button or on one of your cards chooses it; the",
        "right button is Enter; both buttons together are the boss screen. On the",
        "top line: ESC - QUIT, F10 - ABOUT, and the - and + of the speed bar.",
    },
    {
        "SWITCHES",
        "",
        "Given on the command line when the game starts, in any letter case:",
        "  /nosound   no sound effects",
        "  /nosort    your hand stays in the order dealt",
        "  /noskip    every hand is played to its fifth trick",
        "  /debug     the computer players' face-down cards show rank and suit",
        "  /nopass    the partner of a lone player passes no card",
        "  /explain   the table says what just happened: the bids, who took each",
        "             trick, what a hand scored, a deal thrown in, a lone hand",
        "  /stick     stick the dealer: when all pass twice, the dealer must name",
        "             a suit other than the one turned down; no deal is thrown in",
        "  /expert    the computer players play the expert way",
        "  /hidden    a replay shows only what you saw, the other hands face down",
        "  /coach     after a costly hand, the decision that cost most (F4: all)",
        "  --seed N   deal from a fixed seed, for a game you can play again",
        "  --points N play each game to N points (1 to 99) in place of 10",
        "euchre --help lists them all, and the history's --games, --stats, --replay",
    },
    {
        "HOUSE RULES",
        "",
        "Switches for the rules tables argue about, each off unless given:",
        "  /canadian  the dealer's partner who orders up in round one must go",
        "             alone; the dealer sits out. The computer partner orders up",
        "             only with a hand it would play alone.",
        "  /defend    once trump is made, each defender in turn (the makers' left",
        "             first) may defend alone; the partner sits out. A lone",
        "             defender's euchre scores 4. The computer defends alone with",
        "             a hand worth going alone, short of the game's last 2 points.",
        "  /farmer    dealt three nines and tens or more, a player may give three",
        "             (nines first) for the three cards under the turned-up card,",
        "             one trade a deal. The computer always trades.",
        "  /notrump   in round two a player may name no trump: no bowers, the",
        "             jacks between ten and queen, the led suit takes each trick.",
        "             The computer names it with three aces or more and no suit",
        "             of more than two cards, alone with all four aces.",
    },
};
// clang-format on

// The line with "{target}" replaced by the points that win a game.
std::string withtarget(std::string_view line) {
    // A string_view made from the literal leaves out its terminating null, so size() is the 8
    // characters that the replacement has to remove.
    constexpr std::string_view placeholder = "{target}";
    // The view points into the constant table, so the change is made on a copy of its own.
    std::string filled(line);
    const std::size_t at = filled.find(placeholder);
    // Nearly every line has no placeholder and goes back as it came. Without this test, replace
    // would be given npos as its position and throw std::out_of_range.
    if (at != std::string::npos) {
        // With maxpoints at 10, "The first side to reach {target} points wins the game." has the
        // placeholder at 24; its 8 characters give way to "10" and the line shrinks from 54 to 48
        // characters. One find and one replace fill a single placeholder, so a line with two would
        // show the second as it stands. maxpoints is read at each call, so the page follows the
        // game's setting.
        filled.replace(at, placeholder.size(), std::to_string(maxpoints));
    }
    return filled;
}

} // namespace

// Builds the page afresh from its row of the table: the used slots are copied in order with the
// target filled in, then blank lines at the end are dropped. The caller owns the result, which has
// at most helppagelines entries. drawhelppage starts at row 4, so 18 lines end at row 21, clear of
// the footer at row 23.
std::vector<std::string> helppage(int page) {
    std::vector<std::string> lines;
    // Checked before the table is indexed, as a page outside it would read past the array. Valid
    // pages are 0 to 6; -1, which turnpage uses for closing, or 7 would give an empty list.
    if (page < 0 || page >= helppagecount) {
        return lines;
    }
    // Goes over all 18 slots of the row, however many the page fills.
    for (const char* line : pages[page]) {
        // Slots a page leaves out of its initializer are null pointers: the first page has 15
        // lines, so its last 3 slots are null. They must be skipped, since making a string_view
        // from a null pointer is undefined. An empty string is a different thing, a blank line
        // between paragraphs, and is kept so that the rows below it stay in place.
        if (line != nullptr) {
            // The line is not measured or wrapped here, so text added to the table has to keep
            // within helplinewidth by itself.
            lines.push_back(withtarget(line));
        }
    }
    // Takes off blank lines from the end alone; those between paragraphs stay. The emptiness test
    // has to come first, because back() on an empty vector is undefined, and a page of nothing but
    // blanks would be stripped down to that.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}
