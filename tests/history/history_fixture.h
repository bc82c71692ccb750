// A temporary folder for history files, and a small game to store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "history/historyrecord.h"

class HistoryFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("euchre-history-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }

    std::string file(const std::string& name = "history.sqlite3") const {
        return (folder / name).string();
    }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
};

inline HISTORYMOVE move(MOVEKIND kind, int seat, int card = -1) {
    return HISTORYMOVE{kind, seat, card, -1, -1, -1, -1, -1};
}

// Team 1 (the player's) made hearts and took 4 tricks: one point.
inline HISTORYHAND samplehand(int number, int before0, int before1) {
    HISTORYHAND hand;
    hand.number = number;
    hand.dealer = 1;
    hand.trump = 0;
    hand.maker = 3;
    hand.tricks[0] = 1;
    hand.tricks[1] = 4;
    hand.points[1] = 1;
    hand.score[0] = before0;
    hand.score[1] = before1 + 1;
    HISTORYDEAL deal{
        1, 5, {{0, 1, 2, 3, 4}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}};
    hand.deals.push_back(deal);
    HISTORYMOVE bid{MOVEKIND::bid, 2, -1, 0, 1, 0, -1, -1};
    hand.moves.push_back(bid);
    bid.seat = 3;
    bid.outcome = 1;
    hand.moves.push_back(bid);
    hand.moves.push_back(move(MOVEKIND::discard, 1, 6));
    HISTORYMOVE play{MOVEKIND::play, 2, 11, -1, -1, -1, 0, -1};
    hand.moves.push_back(play);
    HISTORYMOVE trick{MOVEKIND::trick, 3, -1, -1, -1, -1, 0, 2};
    hand.moves.push_back(trick);
    hand.answers = {1, 0, 3};
    return hand;
}

inline HISTORYGAME samplegame(const std::string& name) {
    HISTORYGAME game;
    game.started = "2026-12-22 09:00:00";
    game.seed = 4242;
    game.randomstate = 0xFEDCBA9876543210ULL; // above the signed range of a column
    game.switches = "/nosound /NOPASS";
    game.maxpoints = 10;
    game.names[0] = "LEFT";
    game.names[1] = "PARTNER";
    game.names[2] = "RIGHT";
    game.names[3] = name;
    return game;
}
