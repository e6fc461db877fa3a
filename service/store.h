#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QSqlDatabase;

namespace olk::service {

// A member of the players' club as the service keeps it. Texts are kept as
// they arrived (already checked by the account handlers); the password is
// kept only as its Argon2id hash, in the store's own column.
struct Member {
    QString nick;
    QString city;
    QString country1;
    QString country2;
    QString sex;
    QString email;
    QString dateR;
    QString r01;
    QString r02;
    QString r03;
    qint64 tevs = 0;
    qint64 r05 = 0;
    qint64 r06 = 0;
};

// The fourteen lines of personal information in the order the game sends and
// reads them: Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK,
// Telegram, FaceBook, Twitter, Instagramm, YouTube.
using MemberInfo = std::array<QString, 14>;

// The game record of the account rating.
struct GameRecord {
    qint64 kon = 0;
    qint64 best = 0;
    double rating = 0;
    qint64 sessions = 0;
    qint64 konL = 0;
    qint64 score = 0;
    qint64 r1 = 0;
    QString r2 = QStringLiteral("#");
};

// A rated game begun on an account's game record and not finished yet: the
// cycle's deals and score from before its provisional record.
struct OpenRatedGame {
    qint64 konL = 0;
    qint64 score = 0;
};

// An account's game record as the service keeps it, with what it keeps
// beside the record.
struct StoredRecord {
    GameRecord record;
    std::optional<OpenRatedGame> open;
    // The score of the 40-deal cycle the record last completed, until the
    // account reports it to its world table (1104): a report is taken only
    // for that cycle, with that score, once.
    std::optional<qint64> unreportedCycle;
};

struct TopTenRow {
    QString nick;
    QString city;
    QString country;  // the country code
    QString sex;
    double rating = 0;
};

// One entry of a world score table (or of the chat board, table 100).
struct ScoreEntry {
    qint64 rid = 0;
    qint64 gid = 0;
    qint64 score = 0;
    QString nick;
    QString country;
    QString city;
    QString r07;
    QString r08;
    QString r09;
    QString r10;
    qint64 place = 0;  // 1-based, in its whole table
};

// The statistics counters of one game number.
struct Statistics {
    qint64 starts = 0;               // Stat1
    qint64 installations = 0;        // Stat2
    qint64 likes = 0;                // Stat3
    QString lastLiker;               // Stat4
    std::array<qint64, 12> games{};  // StatX
    qint64 y = 0;                    // StatY, kept for the other editions
    QString z;                       // StatZ
};

// A taken place at a tournament table: the player's tournament standing,
// passport values and address as they were when the place was taken.
struct TourSeat {
    int table = 0;  // 1..10
    int place = 0;  // 1..4
    QString nick;
    qint64 score = 0;
    qint64 kon = 0;
    qint64 rating = 0;
    QString country;  // the country code
    QString city;
    QString sex;
    QString ip;  // the address the service saw the request come from
};

// A member's tournament record with the passport values the rankings show.
struct TourStanding {
    QString nick;
    QString city;
    QString country;  // the country code
    QString sex;
    qint64 score = 0;
    qint64 kon = 0;  // games played
    qint64 rating = 0;
};

enum class TourRanking { Score, Rating, Games };

// One player's outcome of a finished tournament game: the score change and
// the new rating; the game count goes up by one.
struct TournamentResult {
    QString nick;
    qint64 scoreChange = 0;
    qint64 rating = 0;
};

// The one key a nick is stored and found under: nicks differ only when they
// differ in more than letter case.
QString nickKey(const QString& nick);

// The service's database over Qt SQL: the same SQL for SQLite and PostgreSQL
// (portable column types only, every value from a request bound, never
// spliced), schema migrations applied in order at start, each write one
// transaction.
//
// Threads: the HTTP server answers on a pool of threads and a Qt SQL
// connection may be used only on the thread that opened it, so every thread
// that calls the store gets a named connection of its own, opened on first
// use and closed when the thread ends (or the store goes away).
class Store {
public:
    // `database` is "sqlite:PATH" or "postgresql://user:password@host:port/name"
    // (parts left out are taken by the PostgreSQL client library from its
    // PG* environment variables). Empty, with `error` set, when the address
    // is not understood or the database cannot be opened and migrated.
    static std::unique_ptr<Store> open(const QString& database, QString* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int schemaVersion();

    enum class Created { Yes, NickTaken, Failed };
    Created createMember(const Member& member, const QString& passwordHash);
    std::optional<Member> findMember(const QString& nick);
    std::optional<QString> passwordHash(const QString& nick);
    qint64 memberCount();  // -1 when the database fails

    // Sessions: a random token for a member, valid until `expiresAt`
    // (seconds since the epoch), shared by every instance on one database.
    // The database keeps only the token's SHA-256. A member has one session:
    // a new one ends the older ones (what they owed passes to it).
    bool openSession(const QString& token, const QString& nick, qint64 expiresAt);
    // Ends a session (logging out); false when there was none.
    bool closeSession(const QString& token);
    // The member's nick (as registered) for a token valid at `now`; a
    // session in use lives on until `renewUntil` when that is later (it is
    // renewed at most once an hour).
    std::optional<QString> sessionMember(const QString& token, qint64 now, qint64 renewUntil = 0);
    void dropExpiredSessions(qint64 now);

    enum class Transfer { Done, NoSuchMember, NotEnough, Failed };
    // Moves `amount` (> 0) Tevs from the session's member to `to`, in one
    // transaction, and notes the amount as owed by the session: the game
    // confirms a transfer by then "crediting" the negative amount to its own
    // nick, which `settleOwedDebit` accepts without moving anything again.
    Transfer transfer(const QString& token, const QString& from, const QString& to, qint64 amount);
    bool settleOwedDebit(const QString& token, qint64 amount);
    // Adds to a member's balance outside any session: for the service's own
    // awards and its operator, never reachable from a request.
    bool grantTevs(const QString& nick, qint64 amount);
    // An award the service made to the session's member (the account
    // table's bonus, reportCycle): the game then credits the same amount to
    // itself, which `settleAward` accepts once without adding it again.
    bool settleAward(const QString& token, qint64 amount);

    // World score tables. A new entry's place, empty on failure; a table
    // keeps at most `keep` entries (the lowest scores go first). Equal
    // scores stand in the order they were posted. With `outOfTurn`, the
    // entry is taken only when its score is one more than the table's
    // highest (0 for an empty table), checked in the posting transaction;
    // otherwise nothing is stored and *outOfTurn is set.
    std::optional<qint64> postScore(const ScoreEntry& entry, qint64 keep,
                                    bool* outOfTurn = nullptr);
    // An account's report of its completed cycle to its world table (1104):
    // taken only when `entry`'s score is the cycle its member's game record
    // last completed and has not reported (StoredRecord), which the report
    // uses up. In the same transaction the member gets bonusFor(place)
    // Tevs (when above 0), noted as an award owed to the session of
    // `token`.
    enum class CycleReported { Done, NoSuchCycle, Failed };
    struct CycleReport {
        CycleReported outcome = CycleReported::Failed;
        qint64 place = 0;
        qint64 bonus = 0;
    };
    CycleReport reportCycle(const ScoreEntry& entry, qint64 keep, const QString& token,
                            const std::function<qint64(qint64 place)>& bonusFor);
    std::optional<std::vector<ScoreEntry>> scoreTable(qint64 gid, int rows);
    std::optional<std::vector<ScoreEntry>> playerScores(qint64 gid, const QString& nick,
                                                        const QString& city, int rows);
    qint64 scoreCount(qint64 gid);  // -1 when the database fails

    // Statistics: increments added to the counters of a game number, in one
    // transaction; `lastLiker` replaces the stored nick when not empty.
    bool addStatistics(qint64 gid, const Statistics& increments);
    std::optional<Statistics> statistics(qint64 gid);

    std::optional<MemberInfo> readInfo(const QString& nick);
    bool saveInfo(const QString& nick, const MemberInfo& info);

    std::optional<GameRecord> readGameRecord(const QString& nick);
    bool writeGameRecord(const QString& nick, const GameRecord& record);
    // Reads the member's record (zeros before the first write) with its open
    // rated game and writes what `decide` makes of them, in one transaction,
    // so two writes never both follow the same stored record. Nothing is
    // written when `decide` gives nothing.
    enum class RecordWritten { Done, Refused, Failed };
    using RecordDecision = std::function<std::optional<StoredRecord>(const StoredRecord& stored)>;
    RecordWritten updateGameRecord(const QString& nick, const RecordDecision& decide);
    std::optional<std::vector<TopTenRow>> topTen();
    // The 1-based place `rating` takes among the rated members.
    std::optional<qint64> placeOf(double rating);

    // Tournament places. A member holds at most one place over all tables;
    // place k > 1 is taken only while place k - 1 is; with `addressRule`,
    // not at a table where a place is held from the same address.
    enum class SeatTaken {
        Done,
        AlreadyHeld,
        Occupied,
        HoldsAnother,
        OutOfOrder,
        SameAddress,
        Failed
    };
    SeatTaken takeTourSeat(const TourSeat& seat, bool addressRule);
    // Frees the place `nick` holds at (table, place) and every later place
    // of that table, which cannot play without it.
    enum class SeatFreed { Done, WasFree, NotHolder, Failed };
    SeatFreed freeTourSeat(int table, int place, const QString& nick);
    // Every taken place, by table and place.
    std::optional<std::vector<TourSeat>> tourSeats();
    // A member's tournament record (zeros before the first game); empty when
    // the nick is no member or the database fails.
    std::optional<TourStanding> tourStanding(const QString& nick);
    // The best ten by one value, among members who have played.
    std::optional<std::vector<TourStanding>> tourTopTen(TourRanking ranking);
    // The 1-based place `value` takes in that ranking.
    std::optional<qint64> tourPlace(TourRanking ranking, qint64 value);
    // The end of a tournament game at `table`, in one transaction: every
    // player's record is updated and the table's places are freed. Fails
    // whole (changing nothing) when a nick is no member.
    bool recordTournamentResult(int table, const std::vector<TournamentResult>& results);

    // SQLite: writes the write-ahead log into the database and empties it
    // (wal_checkpoint(TRUNCATE)); nothing on PostgreSQL. The store does
    // this by itself once writes have paused for a moment.
    void checkpoint();

    // Counts the writes committed in this process (by any store): a reply
    // read at one count is out of date once it changes.
    static std::uint64_t generation();
    // Whether other programs may write the same database (PostgreSQL is
    // meant for several instances): then this process's count does not see
    // every change.
    bool sharedWithOthers() const;

private:
    void keepLogShort();

    // Takes `amount` off one of a session's owed sums, when it holds that much.
    bool settleOwed(const QString& column, const QString& token, qint64 amount);
    Store(QString driver, QString connectOptions, QString name, QString host, int port,
          QString user, QString password);
    QSqlDatabase connection();
    bool migrate(QString* error);

    QString driver_;
    QString connectOptions_;
    QString databaseName_;
    QString host_;
    int port_;
    QString user_;
    QString password_;
    int id_;
    // SQLite's idle checkpoints run in a thread of their own.
    std::thread maintenance_;
    std::mutex maintenanceMutex_;
    std::condition_variable maintenanceWake_;
    bool stopping_ = false;
};

}  // namespace olk::service
