// The expert's tunables in one record: how many deals it samples for each
// kind of decision, and which parts of its model of the deal and of its
// choice are in use. The expert of the previous release is kept as the
// pimc record, so that every change is measured against a fixed rung.
#pragma once

struct EXPERTSETTINGS {
    int playsamples = 192;
    int discardsamples = 96;
    int bidsamples = 160;
    // The dealer may have buried the turned-up card again as its discard.
    bool buriedupcard = true;
    // A dealer sitting out behind a lone partner may have passed the
    // turned-up card to the lone player.
    bool passedupcard = true;
    // Cards of equal worth and points go by a stated rule (explay.h), not
    // to the first one held.
    bool statedtiebreak = true;
    // A bid's playout opens with a lead chosen over this many deals of the
    // hands the leader cannot see; 0 leads with every hand open.
    int leadsamples = 3;
    // In the play, the chance kept for a deal in which a seat let the other
    // side keep a trick it could have taken, from the last chair and from
    // the third; 1 infers nothing (exinference.h).
    double passedlast = 0.1;
    double passedthird = 0.5;
    // How many deals are drawn for each one kept, at most.
    int inferencetries = 8;
    // In the playouts of a first-round pass, the seat's own second-round bid
    // is the one answer of best average worth over the deals that come back
    // to it (chosen with every hand open from the first lead, then played
    // out as above), not the classic one.
    bool ownsecondround = true;
    // In a bid's playouts, a later seat that bids the expert way answers the
    // turned-up card as the model fitted to the expert's bids says
    // (exbidders.h), not by the classic rules.
    bool modelledbidders = true;
};

// The settings of the expert seats; the soak and the bench lower the samples.
extern EXPERTSETTINGS expertsettings;

// The previous release's expert, frozen: same samples, no mended model, ties
// to the first answer held.
EXPERTSETTINGS pimcsettings();
