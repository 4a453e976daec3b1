// The room protocol: what a message from the network turns into, or why it
// is ignored; addresses, challenge codes, standings, one player's view of a
// room through a round, rooms of players that score through one scorer (on
// a small broker of the test's own), the clock a late board starts with and
// the words it sends.

#include "challenge.h"
#include "report.h"
#include "room.h"
#include "roomstate.h"
#include "sodiumsigning.h"
#include "scriptedplatform.h"

#include <QTest>

#include <deque>
#include <random>

using namespace game;
using namespace game::room;

Q_DECLARE_METATYPE(game::room::Ignored)

class TestRoom : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void writeReadsBack();
    void address_data();
    void address();
    void sameName_data();
    void sameName();
    void challenge_data();
    void challenge();
    void challengeTypos();
    void standingsCancelShared_data();
    void standingsCancelShared();
    void roomThroughARound();
    void scorerAsEveryone_data();
    void scorerAsEveryone();
    void chatMask_data();
    void chatMask();
    void standingsWinnerLine();
    void namesakes();
    void floods();
    void roundOnGivenLetters();
    void lateStart_data();
    void lateStart();
    void acceptedWords_data();
    void acceptedWords();
    void signatures_data();
    void signatures();
};

namespace {

const std::string kBase = "golexorb/2/den/";
const std::string kLetters = "ETAOINSRHLDCUMFP";

std::string describe(const Read& r)
{
    if (!r.message)
        return std::string("ignored: ") + ignoredName(r.why);
    struct {
        std::string operator()(const Presence& p) const
        {
            return "players " + p.name + (p.here ? " here" : " gone")
                   + (p.session.empty() ? "" : " " + p.session + " since " + formatTime(p.since))
                   + (p.finished.empty() ? "" : " finished " + p.finished);
        }
        std::string operator()(const Chat& c) const { return "chat " + c.name + ": " + c.text; }
        std::string operator()(const RoundStart& r) const
        {
            return "round " + r.id + " " + r.letters + " " + std::to_string(r.minutes) + " " + formatTime(r.start) + " "
                   + r.by + (r.language == "en" ? "" : " in " + r.language) + (r.help ? " with help" : "");
        }
        std::string operator()(const Results& r) const
        {
            std::string s = "results " + r.round + " " + r.name + ":";
            for (const auto& w : r.words)
                s += " " + w;
            return s;
        }
        std::string operator()(const Scored& s) const
        {
            std::string out = "standings " + s.round + " by " + s.by + " of " + std::to_string(s.counted) + ":";
            for (std::size_t i = 0; i < s.players.size(); ++i) {
                const Standing& p = s.players[i];
                out += " " + p.name + " " + std::to_string(p.score) + "/" + std::to_string(p.roomScore) + "/"
                       + std::to_string(p.onlyTheirs);
                for (const std::size_t n : s.found[i])
                    out += " " + s.words[n];
            }
            return out;
        }
        std::string operator()(const Cleared& c) const { return "cleared " + c.topic; }
    } text;
    return std::visit(text, *r.message);
}

} // namespace

void TestRoom::read_data()
{
    QTest::addColumn<QByteArray>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const std::string& topic, const QByteArray& payload, const char* expected) {
        QTest::newRow(name) << QByteArray::fromStdString(topic) << payload << QString::fromUtf8(expected);
    };
    const QByteArray round = R"({"id":"r1","letters":"ETAOINSRHLDCUMFP","minutes":3,"start":"2026-05-01T12:00:05.250Z","by":"Ann"})";

    row("here", kBase + "players/Ann", R"({"name":"Ann","state":"here"})", "players Ann here");
    row("gone", kBase + "players/Ann", R"({"state":"gone","name":"Ann","extra":[1,{}]})", "players Ann gone");
    row("unicode name", kBase + "players/Zoë 🙂", R"({"name":"Zo\u00eb \ud83d\ude42","state":"here"})", "players Zoë 🙂 here");
    row("topic names another", kBase + "players/Bob", R"({"name":"Ann","state":"here"})", "ignored: bad name");
    row("here, told apart", kBase + "players/Ann",
        R"({"name":"Ann","state":"here","session":"k3x9q2","since":"2026-05-01T12:00:05.250Z"})",
        "players Ann here k3x9q2 since 2026-05-01T12:00:05.250Z");
    row("session not an id", kBase + "players/Ann", R"({"name":"Ann","state":"here","session":"a b"})", "ignored: bad id");
    row("since not a time", kBase + "players/Ann", R"({"name":"Ann","state":"here","since":5})", "ignored: bad start");
    row("other state", kBase + "players/Ann", R"({"name":"Ann","state":"away"})", "ignored: malformed");
    row("cleared", kBase + "players/Ann", "", "cleared golexorb/2/den/players/Ann");
    row("chat", kBase + "chat", R"({"name":"Ann","text":"hi all"})", "chat Ann: hi all");
    row("chat controls", kBase + "chat", R"({"name":"Ann","text":"a\nb\u202ec\u0007d"})", "chat Ann: a b c d");
    row("chat cut at 200", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"" + QByteArray(250, 'x') + "\"}",
        ("chat Ann: " + std::string(200, 'x')).c_str());
    row("chat cut on a space", kBase + "chat",
        "{\"name\":\"Ann\",\"text\":\"" + QByteArray(199, 'x') + "  y\"}",
        ("chat Ann: " + std::string(199, 'x')).c_str());
    row("chat blank", kBase + "chat", R"({"name":"Ann","text":"   "})", "ignored: malformed");
    row("chat empty payload", kBase + "chat", "", "ignored: malformed");
    row("name 21 chars", kBase + "chat", R"({"name":"abcdefghijklmnopqrstu","text":"x"})", "ignored: bad name");
    row("name 20 chars", kBase + "chat", R"({"name":"abcdefghijklmnopqrst","text":"x"})", "chat abcdefghijklmnopqrst: x");
    row("name 20 two-byte chars", kBase + "chat", "{\"name\":\"" + QByteArray("\u00eb").repeated(20) + "\",\"text\":\"x\"}",
        ("chat " + QString(20, QChar(0xeb)).toStdString() + ": x").c_str());
    row("name 21 two-byte chars", kBase + "chat", "{\"name\":\"" + QByteArray("\u00eb").repeated(21) + "\",\"text\":\"x\"}",
        "ignored: bad name");
    row("here, finished early", kBase + "players/Ann", R"({"name":"Ann","state":"here","finished":"r1"})",
        "players Ann here finished r1");
    row("here with a key", kBase + "players/Ann", "{\"name\":\"Ann\",\"state\":\"here\",\"key\":\"" + QByteArray(64, 'a') + "\"}",
        "players Ann here");
    row("key too short", kBase + "players/Ann", "{\"name\":\"Ann\",\"state\":\"here\",\"key\":\"" + QByteArray(62, 'a') + "\"}",
        "ignored: bad signature");
    row("key in upper case", kBase + "players/Ann", "{\"name\":\"Ann\",\"state\":\"here\",\"key\":\"" + QByteArray(64, 'A') + "\"}",
        "ignored: bad signature");
    row("chat signed", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"hi\",\"sig\":\"" + QByteArray(128, '0') + "\"}", "chat Ann: hi");
    row("signature not hex", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"hi\",\"sig\":\"" + QByteArray(128, 'g') + "\"}",
        "ignored: bad signature");
    row("signature on presence", kBase + "players/Ann", "{\"name\":\"Ann\",\"state\":\"here\",\"sig\":\"" + QByteArray(128, '0') + "\"}",
        "ignored: bad signature");
    row("finished not an id", kBase + "players/Ann", R"({"name":"Ann","state":"here","finished":"r 1"})", "ignored: bad id");
    row("name with slash", kBase + "chat", R"({"name":"a/b","text":"x"})", "ignored: bad name");
    row("name with plus", kBase + "chat", R"({"name":"a+b","text":"x"})", "ignored: bad name");
    row("name with hash", kBase + "chat", R"({"name":"#ab","text":"x"})", "ignored: bad name");
    row("name with a space after", kBase + "chat", R"({"name":"Ann ","text":"x"})", "ignored: bad name");
    row("name with delete", kBase + "chat", "{\"name\":\"An\x7fn\",\"text\":\"x\"}", "ignored: bad name");
    row("chat raw control byte", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"hello\x01there\"}", "ignored: malformed");
    row("chat broken UTF-8", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"hello\xc3(there\"}", "ignored: malformed");
    row("name with spaces around", kBase + "chat", R"({"name":" Ann","text":"x"})", "ignored: bad name");
    row("name control", kBase + "chat", R"({"name":"A\u0000n","text":"x"})", "ignored: bad name");
    row("name not a string", kBase + "chat", R"({"name":7,"text":"x"})", "ignored: malformed");
    // Characters that draw nothing or move the line about: a name holding
    // one would pass for another's.
    for (const auto& [what, name] : std::vector<std::pair<const char*, const char*>>{
             {"name with a tag", "Ann\\udb40\\udc41"}, {"name with a variation selector", "Ann\\ufe0f"},
             {"name with a grapheme joiner", "An\\u034fn"}, {"name with an Arabic letter mark", "\\u061cAnn"},
             {"name with a word joiner", "An\\u2060n"}, {"name with a Hangul filler", "Ann\\u3164"},
             {"name with a soft hyphen", "An\\u00adn"}, {"name with a private character", "Ann\\ue000"},
             {"name with an unassigned one", "Ann\\u0378"}, {"name with a mark alone", "\\u0301Ann"},
             {"name with a mark after a space", "An \\u20ddn"}, {"name with a mark twice", "Ane\\u0301\\u0301"}})
        row(what, kBase + "chat", "{\"name\":\"" + QByteArray(name) + "\",\"text\":\"x\"}", "ignored: bad name");
    row("name with marks on letters", kBase + "chat", R"({"name":"Zoe\u0308 \u0905\u0928\u093f\u0932","text":"x"})",
        "chat Zoe\u0308 \u0905\u0928\u093f\u0932: x");
    row("round", kBase + "round", round, "round r1 ETAOINSRHLDCUMFP 3 2026-05-01T12:00:05.250Z Ann");
    row("round 15 letters", kBase + "round", QByteArray(round).replace("ETAOINSRHLDCUMFP", "ETAOINSRHLDCUMF"),
        "ignored: bad letters");
    row("round lower case", kBase + "round", QByteArray(round).replace("ETAOINSRHLDCUMFP", "etaoinsrhldcumfp"),
        "ignored: bad letters");
    row("round Qu", kBase + "round", QByteArray(round).replace("ETAOINSRHLDCUMFP", "QuTAOINSRHLDCUMF"),
        "ignored: bad letters");
    row("round 0 minutes", kBase + "round", QByteArray(round).replace("\"minutes\":3", "\"minutes\":0"),
        "ignored: bad minutes");
    row("round 11 minutes", kBase + "round", QByteArray(round).replace("\"minutes\":3", "\"minutes\":11"),
        "ignored: bad minutes");
    row("round 2.5 minutes", kBase + "round", QByteArray(round).replace("\"minutes\":3", "\"minutes\":2.5"),
        "ignored: bad minutes");
    row("round minutes as text", kBase + "round", QByteArray(round).replace("\"minutes\":3", "\"minutes\":\"3\""),
        "ignored: bad minutes");
    row("round local time", kBase + "round", QByteArray(round).replace(".250Z", "+02:00"), "ignored: bad start");
    row("round 31 February", kBase + "round", QByteArray(round).replace("05-01", "02-31"), "ignored: bad start");
    row("round 29 February, no leap year", kBase + "round", QByteArray(round).replace("2026-05-01", "2027-02-29"),
        "ignored: bad start");
    row("round 29 February, a leap year", kBase + "round", QByteArray(round).replace("2026-05-01", "2028-02-29"),
        "round r1 ETAOINSRHLDCUMFP 3 2028-02-29T12:00:05.250Z Ann");
    row("round bad id", kBase + "round", QByteArray(round).replace("\"r1\"", "\"r/1\""), "ignored: bad id");
    const QByteArray german = QByteArray(round).replace("ETAOINSRHLDCUMFP", "ÄTAOINSRHLDCUMFÜ").replace("}", ",\"lang\":\"de\"}");
    row("round in German", kBase + "round", german, "round r1 ÄTAOINSRHLDCUMFÜ 3 2026-05-01T12:00:05.250Z Ann in de");
    row("round of German tiles, no language", kBase + "round", QByteArray(german).replace(",\"lang\":\"de\"", ""),
        "ignored: bad letters");
    row("round with another language's tile", kBase + "round", QByteArray(german).replace("Ü", "Ż"), "ignored: bad letters");
    row("round of 17 tiles", kBase + "round", QByteArray(german).replace("Ü", "ÜÜ"), "ignored: bad letters");
    row("round in a language to come", kBase + "round", QByteArray(german).replace("\"de\"", "\"xx\""),
        "ignored: unknown language");
    row("round language not text", kBase + "round", QByteArray(german).replace("\"de\"", "7"), "ignored: unknown language");
    row("round with help", kBase + "round", QByteArray(round).replace("}", ",\"help\":true}"),
        "round r1 ETAOINSRHLDCUMFP 3 2026-05-01T12:00:05.250Z Ann with help");
    row("round help as text", kBase + "round", QByteArray(round).replace("}", ",\"help\":\"yes\"}"), "ignored: malformed");
    row("round no by", kBase + "round", QByteArray(round).replace(",\"by\":\"Ann\"", ""), "ignored: malformed");
    row("results", kBase + "results/r1/Ann", R"({"name":"Ann","words":["EAT","TEA","EAT"]})", "results r1 Ann: EAT TEA");
    row("results short word", kBase + "results/r1/Ann", R"({"name":"Ann","words":["AT"]})", "ignored: bad words");
    row("results with own letters", kBase + "results/r1/Ann", R"({"name":"Ann","words":["ÄRA","SPÄT","ŻABA"]})",
        "results r1 Ann: ÄRA SPÄT ŻABA");
    row("results of 17 tiles", kBase + "results/r1/Ann", R"({"name":"Ann","words":["ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"]})",
        "ignored: bad words");
    row("results with an accent no language plays", kBase + "results/r1/Ann", R"({"name":"Ann","words":["CAFÉ"]})",
        "ignored: bad words");
    row("results lower case", kBase + "results/r1/Ann", R"({"name":"Ann","words":["eat"]})", "ignored: bad words");
    row("results other name", kBase + "results/r1/Bob", R"({"name":"Ann","words":[]})", "ignored: bad name");
    const QByteArray standings = R"({"by":"Ann","counted":2,"words":["EAT","HOTS","TEA"],"players":[)"
                                 R"({"name":"Bob","score":7,"room":4,"only":1,"found":"6"},)"
                                 R"({"name":"Ann","score":6,"room":3,"only":1,"found":"a"}]})";
    row("standings", kBase + "standings/r1", standings, "standings r1 by Ann of 2: Bob 7/4/1 HOTS TEA Ann 6/3/1 EAT TEA");
    row("standings signed", kBase + "standings/r1", QByteArray(standings).replace("]}", "],\"sig\":\"" + QByteArray(128, '0') + "\"}"),
        "standings r1 by Ann of 2: Bob 7/4/1 HOTS TEA Ann 6/3/1 EAT TEA");
    row("standings without words", kBase + "standings/r1", R"({"by":"Ann","counted":1,"players":[{"name":"Ann","score":0,"room":0,"only":0}]})",
        "standings r1 by Ann of 1: Ann 0/0/0");
    row("standings counting another number", kBase + "standings/r1", QByteArray(standings).replace("\"counted\":2", "\"counted\":3"),
        "ignored: bad standings");
    row("standings words unsorted", kBase + "standings/r1", QByteArray(standings).replace("\"EAT\",\"HOTS\"", "\"HOTS\",\"EAT\""),
        "ignored: bad standings");
    row("standings mark past the words", kBase + "standings/r1", QByteArray(standings).replace("\"6\"", "\"61\""),
        "ignored: bad standings");
    row("standings mark after blank ones", kBase + "standings/r1",
        QByteArray(standings).replace("\"TEA\"]", "\"TEA\",\"TEAS\",\"TOES\"]").replace("\"6\"", "\"08\""),
        "standings r1 by Ann of 2: Bob 7/4/1 TOES Ann 6/3/1 EAT TEA");
    row("standings mark not hex", kBase + "standings/r1", QByteArray(standings).replace("\"6\"", "\"g\""),
        "ignored: bad standings");
    row("standings room over score", kBase + "standings/r1", QByteArray(standings).replace("\"room\":4", "\"room\":8"),
        "ignored: bad standings");
    row("standings name twice", kBase + "standings/r1", QByteArray(standings).replace("\"name\":\"Bob\"", "\"name\":\"Ann\""),
        "ignored: bad name");
    // Only the standings may pass 4 KB, up to 512 KB.
    row("standings over 4 KB", kBase + "standings/r1", QByteArray(standings).replace("\"by\":\"Ann\"", "\"by\":\"Ann\",\"x\":\"" + QByteArray(5000, 'x') + "\""),
        "standings r1 by Ann of 2: Bob 7/4/1 HOTS TEA Ann 6/3/1 EAT TEA");
    row("standings over 512 KB", kBase + "standings/r1", QByteArray(standings).replace("\"by\":\"Ann\"", "\"by\":\"Ann\",\"x\":\"" + QByteArray(524'300, 'x') + "\""),
        "ignored: too big");
    row("results over 4 KB", kBase + "results/r1/Ann", "{\"name\":\"Ann\",\"words\":[" + QByteArray("\"TEA\",").repeated(700) + "\"EAT\"]}",
        "ignored: too big");
    row("other version", "golexorb/1/den/chat", R"({"name":"Ann","text":"hi"})", "ignored: other version");
    row("other room", "golexorb/2/attic/chat", R"({"name":"Ann","text":"hi"})", "ignored: other room");
    row("unknown topic", kBase + "chat/more", R"({"name":"Ann","text":"hi"})", "ignored: unknown topic");
    row("over 4 KB", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"" + QByteArray(4100, 'x') + "\"}", "ignored: too big");
    row("not JSON", kBase + "chat", "hello", "ignored: malformed");
    row("array", kBase + "chat", R"(["Ann","hi"])", "ignored: malformed");
    row("trailing text", kBase + "chat", R"({"name":"Ann","text":"hi"} x)", "ignored: malformed");
    row("duplicate key", kBase + "chat", R"({"name":"Ann","name":"Bob","text":"hi"})", "ignored: malformed");
    row("bad UTF-8", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"\xC0\xAF\"}", "ignored: malformed");
    row("lone surrogate", kBase + "chat", R"({"name":"Ann","text":"\ud800"})", "ignored: malformed");
    row("deep nesting", kBase + "chat", "{\"name\":\"Ann\",\"text\":\"hi\",\"x\":" + QByteArray(64, '[') + QByteArray(64, ']') + "}",
        "ignored: malformed");
}

void TestRoom::read()
{
    QFETCH(QByteArray, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, expected);
    const Read r = game::room::read("den", topic.toStdString(), std::string_view(payload.constData(), std::size_t(payload.size())));
    QCOMPARE(QString::fromStdString(describe(r)), expected);
}

void TestRoom::writeReadsBack()
{
    const std::vector<Message> messages{Presence{"Zoë", false}, Presence{"Zoë", true, "k3x9", 1'777'777'777'123},
                                        Chat{"Ann", "say \"hi\" \\ now"},
                                        RoundStart{"r-9", kLetters, 10, 1'777'777'777'123, "Bob"},
                                        RoundStart{"r-9", "ÆØÅABCDEFGHIJKLM", 2, 1'777'777'777'123, "Bob", "da", true},
                                        Results{"r-9", "Bob", {"EAT", "TEAS"}},
                                        Scored{"r-9", "Bob", 2, {"EAT", "TEAS"}, {{"Bob", 7, 7, 2}, {"Zoë", 0, 0, 0}}, {{0, 1}, {}}}};
    for (const auto& m : messages) {
        const Outgoing out = write("den", m);
        const Read back = game::room::read("den", out.topic, out.payload);
        QVERIFY2(back.message && *back.message == m, out.payload.c_str());
        QCOMPARE(out.retain, !std::holds_alternative<Chat>(m));
    }
}

void TestRoom::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the address written out again, or the reason
    QTest::newRow("plain") << "example.org/den" << "mqtt://example.org/den";
    QTest::newRow("port") << "mqtt://127.0.0.1:18830/den" << "mqtt://127.0.0.1:18830/den";
    QTest::newRow("tls user") << " MQTTS://ann@broker.example.org/den-2 " << "mqtts://ann@broker.example.org/den-2";
    QTest::newRow("ipv6") << "[::1]:1884/den" << "mqtt://[::1]:1884/den";
    QTest::newRow("no room") << "example.org" << "the room is missing: write the server, then / and the room";
    QTest::newRow("room with slash") << "example.org/a/b" << "a room's name is 1 to 40 letters, digits, - _ or .";
    QTest::newRow("other scheme") << "http://example.org/den" << "only mqtt:// and mqtts:// addresses are understood";
    QTest::newRow("port 0") << "example.org:0/den" << "the port is a number from 1 to 65535";
    QTest::newRow("port 65536") << "example.org:65536/den" << "the port is a number from 1 to 65535";
    QTest::newRow("bad host") << "exa mple.org/den" << "a server's name is made of letters, digits, - and .";
    // A password typed into the address is kept apart: never written out.
    QTest::newRow("password") << "mqtt://ann:s3cret@example.org/den" << "mqtt://ann@example.org/den password s3cret";
    QTest::newRow("password with @ and :") << "ann:p@ss:w@example.org:1884/den"
                                           << "mqtt://ann@example.org:1884/den password p@ss:w";
    QTest::newRow("password, no user") << ":s3cret@example.org/den"
                                       << "the user name before @ is 1 to 64 printable characters, no spaces";
    // What Play Together's Server and Room boxes name together ("SERVER | ROOM"):
    // the address a host gives friends, pasted whole into Server.
    QTest::newRow("pasted address") << "mqtt://192.168.1.20:1884/family | " << "mqtt://192.168.1.20:1884/family";
    QTest::newRow("pasted, room agrees") << " mqtt://192.168.1.20:1884/family/ | family "
                                         << "mqtt://192.168.1.20:1884/family";
    QTest::newRow("pasted, room differs")
        << "mqtt://192.168.1.20:1884/family | attic"
        << "the address names room family but Room says attic: empty the Room box, or make them agree";
    QTest::newRow("server and room") << "mqtt://127.0.0.1:1883/ | den" << "mqtt://127.0.0.1/den";
    QTest::newRow("server, room empty")
        << "example.org | " << "the room is missing: type it into Room, or paste the whole address into Server";
}

void TestRoom::address()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    std::string why;
    const auto boxes = text.split(" | ");
    const auto a = boxes.size() == 2 ? joinAddress(boxes[0].toStdString(), boxes[1].toStdString(), &why)
                                     : parseAddress(text.toStdString(), &why);
    QCOMPARE(QString::fromStdString(a ? a->text() + (a->password.empty() ? "" : " password " + a->password) : why),
             expected);
}

void TestRoom::sameName_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << "Ann" << "aNN" << true;
    QTest::newRow("Cyrillic A") << "Ann" << "\u0410nn" << true;
    QTest::newRow("Cyrillic, other case") << "ANN" << "\u0430nn" << true;
    QTest::newRow("capital I for l") << "Alice" << "AIice" << true;
    QTest::newRow("rn for m") << "Sam" << "Sarn" << true;
    QTest::newRow("accent composed or not") << "Zo\u00eb" << "Zoe\u0308" << true;
    QTest::newRow("another name") << "Ann" << "Anne" << false;
    QTest::newRow("accent") << "Zoe" << "Zo\u00eb" << false;
    QTest::newRow("another script") << "\u0410\u043d\u043d\u0430" << "Anna" << false;
}

void TestRoom::sameName()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(nameKey(a.toStdString()).same(nameKey(b.toStdString())), same);
}

// A board of any language's tiles, one UTF-8 character to a cell.
static std::optional<Board> tilesOf(std::string_view utf8)
{
    Board b;
    std::size_t cell = 0;
    for (std::size_t i = 0; i < utf8.size(); ++cell) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xc0) == 0x80)
            ++n;
        if (cell >= b.size())
            return std::nullopt;
        b[cell] = std::string(utf8.substr(i, n));
        i += n;
    }
    return cell == b.size() ? std::optional<Board>(b) : std::nullopt;
}

void TestRoom::challenge_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected"); // letters and minutes, or the reason
    const Board board = *boardOf(kLetters);
    const QString code = QString::fromStdString(challengeCode(board, 3));
    QTest::newRow("as made") << code << "ETAOINSRHLDCUMFP 3";
    QTest::newRow("lower case, no dashes") << code.toLower().remove('-') << "ETAOINSRHLDCUMFP 3";
    QTest::newRow("all Z, 10 minutes") << QString::fromStdString(challengeCode(*boardOf(std::string(16, 'Z')), 10))
                                       << "ZZZZZZZZZZZZZZZZ 10";
    QString typo = code;
    typo[2] = typo[2] == 'A' ? 'B' : 'A';
    QTest::newRow("a digit wrong") << typo
                                   << "That challenge code has a mistake in it: check it against the one you were given.";
    QTest::newRow("too short") << code.left(10) << "A challenge code is 17 letters and digits, like ABCD-EFGH-JKMN-PQRS-T.";
    QTest::newRow("U is no digit") << QString(code).replace(0, 1, "U")
                                   << "A challenge code is 17 letters and digits, like ABCD-EFGH-JKMN-PQRS-T.";
    // The code of the README's example, as made before, with its Z typed as 0:
    // its check digit, the weighted sum mod 31, could not tell 0 from Z (31).
    QTest::newRow("0 for Z") << "3NH5-44N3-FDK0-DTD1-Y"
                             << "That challenge code has a mistake in it: check it against the one you were given.";
    QTest::newRow("beyond any board") << "ZZZZ-ZZZZ-ZZZZ-ZZZZ-M"
                                      << "That challenge code holds no round of 1 to 10 minutes.";
    QTest::newRow("11 minutes") << "CPA6-3BWE-2Y7C-P000-7" << "That challenge code holds no round of 1 to 10 minutes.";
    QTest::newRow("no length") << "06Q3-EVK5-EKXK-7TD1-S" << "That challenge code holds no round of 1 to 10 minutes.";
    QTest::newRow("the README's example") << "3NH5-44N3-FDKZ-DTD1-S" << "ETAOINSRHLDCUMFP 3";
    // Other board languages: 19 digits that carry the language and its own letters.
    const auto german = tilesOf("ÄÖÜAÄÖÜBÄÖÜCÄÖÜD");
    QVERIFY(german);
    const QString de = QString::fromStdString(challengeCode(*german, 4, *wordlist::findLanguage("de")));
    QTest::newRow("German, its own letters") << de << "ÄÖÜAÄÖÜBÄÖÜCÄÖÜD 4 de";
    QTest::newRow("Polish, its last tile, 10 minutes")
        << QString::fromStdString(challengeCode(*tilesOf("ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ"), 10, *wordlist::findLanguage("pl")))
        << "ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ 10 pl";
    QTest::newRow("English asked of the languages' maker")
        << QString::fromStdString(challengeCode(board, 3, *wordlist::findLanguage("en"))) << "ETAOINSRHLDCUMFP 3";
    QTest::newRow("a tile its language lacks") << QString::fromStdString(
        challengeCode(*german, 4, *wordlist::findLanguage("fr"))) << "A challenge code is 17 letters and digits, like ABCD-EFGH-JKMN-PQRS-T.";
    QString deTypo = de;
    deTypo[6] = deTypo[6] == 'A' ? 'B' : 'A';
    QTest::newRow("German, a digit wrong")
        << deTypo << "That challenge code has a mistake in it: check it against the one you were given.";
    QTest::newRow("one digit too many") << de + "Q"
                                        << "A challenge code of a board in another language than English is 19 letters "
                                           "and digits, like ABCD-EFGH-JKMN-PQRS-TUV.";
    // 18 digits of Z: a language number no version has given out yet.
    QString unknown;
    for (const char check : std::string_view("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
        const std::string c = std::string(18, 'Z') + check;
        std::string why;
        if (readChallenge(c, &why) || why.find("has a mistake") == std::string::npos)
            unknown = QString::fromStdString(c);
    }
    QTest::newRow("a language to come")
        << unknown << "That challenge code names a language this version of the game does not know.";
}

void TestRoom::challenge()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    std::string why;
    const auto c = readChallenge(code.toStdString(), &why);
    const std::string language = c && c->language != "en" ? " " + c->language : "";
    std::string cells;
    if (c)
        for (const auto& cell : c->letters)
            cells += cell;
    QCOMPARE(QString::fromStdString(c ? cells + " " + std::to_string(c->minutes) + language : why),
             expected);
}

// Every code with one digit typed as another, or two different neighbours
// swapped, is refused as a mistake: every such typo of three codes.
void TestRoom::challengeTypos()
{
    const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (const auto& [letters, minutes] : {std::pair{kLetters, 3}, {std::string(16, 'Z'), 10}, {std::string(16, 'A'), 1}}) {
        std::string code = challengeCode(*boardOf(letters), minutes);
        std::erase(code, '-');
        std::vector<std::string> typos;
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char d : digits)
                if (d != code[at])
                    typos.push_back(std::string(code).replace(at, 1, 1, d));
            if (at + 1 < code.size() && code[at] != code[at + 1])
                typos.push_back(std::string(code).replace(at, 2, {code[at + 1], code[at]}));
        }
        QVERIFY(typos.size() >= 17 * 31);
        for (const std::string& typo : typos) {
            std::string why;
            QVERIFY2(!readChallenge(typo, &why) && why.find("has a mistake in it") != std::string::npos, typo.c_str());
        }
    }
}

// Each player's words as sent, and the lines after the heading: a shared
// word scores nothing in the room score; equal room scores share a rank,
// the better score first, then by name. Of more players than the lines
// shown, one's own line and how many more there are.
void TestRoom::standingsCancelShared_data()
{
    QTest::addColumn<QStringList>("sent"); // "NAME:WORD WORD"
    QTest::addColumn<QString>("own");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a shared word cancels") // TEA by both; XYZ is no word of the board
        << QStringList{"Ann:EAT TEA XYZ", "Bob:TEA HOTS TEA"} << "Ann" << 2
        << QStringList{"1. Bob: score 7, room score 4, 1 word only Bob found",
                       "2. Ann: score 6, room score 3, 1 word only Ann found"};
    QTest::newRow("equal room scores tie, by name")
        << QStringList{"Cy:HOTS", "Ann:SHOT", "Bob:TOSH"} << "" << 20
        << QStringList{"1. Ann: score 4, room score 4, 1 word only Ann found",
                       "1. Bob: score 4, room score 4, 1 word only Bob found",
                       "1. Cy: score 4, room score 4, 1 word only Cy found"};
    QTest::newRow("equal room scores tie, the better score first")
        << QStringList{"Ann:EAT", "Bob:EAT HOTS", "Cy:HOTS", "Dee:TOSH"} << "" << 4
        << QStringList{"1. Dee: score 4, room score 4, 1 word only Dee found",
                       "2. Bob: score 7, room score 0, 0 words only Bob found",
                       "2. Cy: score 4, room score 0, 0 words only Cy found",
                       "2. Ann: score 3, room score 0, 0 words only Ann found"};
    QTest::newRow("cut, one's own line below")
        << QStringList{"Ann:EAT", "Bob:EAT HOTS", "Cy:HOTS", "Dee:TOSH"} << "Ann" << 2
        << QStringList{"1. Dee: score 4, room score 4, 1 word only Dee found",
                       "2. Bob: score 7, room score 0, 0 words only Bob found",
                       "2. Ann: score 3, room score 0, 0 words only Ann found", "...and 1 more."};
}

void TestRoom::standingsCancelShared()
{
    QFETCH(QStringList, sent);
    QFETCH(QString, own);
    QFETCH(int, most);
    QFETCH(QStringList, lines);
    std::map<std::string, std::vector<std::string>> words;
    for (const QString& player : sent) {
        auto& mine = words[player.section(':', 0, 0).toStdString()];
        for (const QString& w : player.section(':', 1).split(' ', Qt::SkipEmptyParts))
            mine.push_back(w.toStdString());
    }
    const std::set<std::string> board{"EAT", "TEA", "HOTS", "SHOT", "TOSH"};
    const auto s = standings(words, board);
    QStringList got;
    const auto all = standingsLines(s, [](std::string_view n) { return std::string(n); }, own.toStdString(), std::size_t(most));
    for (std::size_t i = 1; i < all.size(); ++i)
        got << QString::fromStdString(all[i]);
    QCOMPARE(got, lines);
    // The standings message carries the same standings, finders and all.
    const Outgoing out = write("den", scored(s, "r1", "Ann", int(words.size())));
    const Read back = game::room::read("den", out.topic, out.payload);
    QVERIFY(back.message && std::holds_alternative<Scored>(*back.message));
    QCOMPARE(standingsOf(std::get<Scored>(*back.message)), s);
}

// The winner line ranks equal room scores as ties; the shared words' line names their finders.
void TestRoom::standingsWinnerLine()
{
    const auto same = [](std::string_view n) { return std::string(n); };
    // Equal room scores rank as ties, in one winner line.
    const auto t = standings({{"Ann", {"EAT", "HOTS"}}, {"Bob", {"MAST", "TEA"}}, {"Cy", {"OATS", "HOTS", "TOAD"}},
                              {"Dee", {"MAST", "TOE"}}},
                             {"EAT", "TEA", "HOTS", "MAST", "OATS", "TOAD", "TOE"});
    const auto tl = standingsLines(t, same);
    QCOMPARE(tl.at(1).substr(0, 9), std::string("1. Cy: sc"));
    QCOMPARE(tl.at(2).substr(0, 6), std::string("2. Ann"));
    QCOMPARE(tl.at(3).substr(0, 6), std::string("2. Bob"));
    QCOMPARE(tl.at(4).substr(0, 6), std::string("2. Dee"));
    QCOMPARE(winnerLine(t, same), std::string("Cy wins with 8; Ann, Bob and Dee tie on 3."));
    QCOMPARE(sharedWordsLine(t, same, 1), std::string("Shared words, which score nothing in the room score: "
                                                      "HOTS (Ann and Cy); and 1 more."));
    QCOMPARE(winnerLine(standings({{"Ann", {"EAT"}}, {"Bob", {"TEA"}}}, {"EAT", "TEA"}), same),
             std::string("Ann and Bob tie for the win on 3."));
}

void TestRoom::chatMask_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "en" << "a Badwords day, Scheiße" << "a ******** day, Scheiße";
    QTest::newRow("German, as listed") << "de" << "so eine Scheiße!" << "so eine *******!";
    QTest::newRow("German, folded and in capitals") << "de" << "SCHEISSE" << "********";
    QTest::newRow("German, English too") << "de" << "badword Scheiße" << "******* *******";
    QTest::newRow("German, only whole words") << "de" << "scheißegal" << "scheißegal";
    QTest::newRow("German, an accent its tiles lack folds") << "de" << "schéiße" << "*******";
    QTest::newRow("Polish, its own letters") << "pl" << "ty żmijo" << "ty *****";
    QTest::newRow("Polish, a letter it keeps apart") << "pl" << "ty zmijo" << "ty zmijo";
    QTest::newRow("English board language asked") << "en-list" << "Scheiße" << "Scheiße";
}

void TestRoom::chatMask()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Masker m("badword\n");
    const std::string code = language == "en-list" ? "en" : language.toStdString();
    const std::string list = language == "pl" ? "# a test list\nżmijo\n" : "scheiße\n";
    m.setLanguage(*wordlist::findLanguage(code), list);
    QCOMPARE(QString::fromStdString(m.mask(text.toStdString())), expected);
}

void TestRoom::roomThroughARound()
{
    const Millis t0 = 1'800'000'000'000;
    RoomState ann("den", "Ann", Masker("# words\nbadword\n", "zork\n", "zorkish\n"), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{"EAT", "TEA"}); });
    const auto send = [&](const Outgoing& o, bool retained, bool busy, Millis now) {
        return ann.receive(o.topic, o.payload, retained, busy, now);
    };
    QCOMPARE(ann.connected(t0).publish.at(0).topic, kBase + "players/Ann");
    QCOMPARE(send(write("den", Presence{"Bob", true}), true, false, t0).lines.at(0), std::string("Bob is here."));

    // Chat: masked, and no more than five lines a second from one player.
    QCOMPARE(send(write("den", Chat{"Bob", "a Badwords day"}), false, false, t0).lines.at(0),
             std::string("Bob: a ******** day"));
    QVERIFY(send(write("den", Chat{"Cy", "not here yet"}), false, false, t0).lines.empty());
    send(write("den", Presence{"Cy", true}), false, false, t0);
    QCOMPARE(send(write("den", Chat{"Cy", "unzorked, zorkish"}), false, false, t0).lines.at(0),
             std::string("Cy: ********, zorkish")); // a stem's compound, and one the allow list excuses
    send(write("den", Presence{"Cy", false}), false, false, t0);
    for (int i = 0; i < 6; ++i)
        send(write("den", Chat{"Bob", "spam"}), false, false, t0 + 100);
    QCOMPARE(ann.ignored(Ignored::flood), 2);
    QCOMPARE(send(write("den", Chat{"Bob", "later"}), false, false, t0 + 1100).lines.size(), std::size_t(1));

    // A round dated further than a minute ahead, kept on the broker, would
    // start a round for every joiner; one heard after its end is stale.
    QVERIFY(!send(write("den", RoundStart{"far", kLetters, 1, t0 + 315'360'000'000, "Bob"}), true, false, t0).start);
    QVERIFY(!send(write("den", RoundStart{"near", kLetters, 1, t0 + 60'001, "Bob"}), false, false, t0).start);
    QVERIFY(!send(write("den", RoundStart{"old", kLetters, 2, t0 - 121'001, "Bob"}), false, false, t0).start);
    QCOMPARE(ann.ignored(Ignored::outOfTime), 3);
    QVERIFY(!ann.playing());
    // A round with a clock 60 s ahead starts at the arrival and the lead instead.
    const RoundStart round{"r1", kLetters, 1, t0 + 60'000, "Bob"};
    const auto e = send(write("den", round), false, false, t0);
    QVERIFY(e.start);
    QCOMPARE(e.start->start, t0 + RoomState::kLead);
    QCOMPARE(lettersOf(e.start->letters), kLetters);
    QVERIFY(ann.playing());
    // A second round never interrupts it.
    QVERIFY(!send(write("den", RoundStart{"r2", kLetters, 2, t0 + 1000, "Bob"}), false, false, t0 + 500).start);
    QCOMPARE(ann.roundId(), std::string("r1"));

    // Ann, first here (by name, neither telling when it joined), scores.
    // She ends early: her words wait for the round's time (or for Bob to end
    // his), the room hears only that she has finished, and no new round starts.
    QVERIFY(ann.scoring());
    const auto early = ann.roundEnded({"EAT", "TEA"}, t0 + 40'000);
    QVERIFY(early.lines.empty());
    QCOMPARE(early.publish.size(), std::size_t(1));
    QCOMPARE(early.publish[0].topic, kBase + "players/Ann");
    QVERIFY(early.publish[0].payload.find("\"finished\":\"r1\"") != std::string::npos);
    QVERIFY(ann.roundUnderWay(t0 + 40'000));
    QCOMPARE(ann.doing("Ann", t0 + 40'000), RoomState::Doing::finished);
    QCOMPARE(ann.doing("Bob", t0 + 40'000), RoomState::Doing::playing);
    QVERIFY(!ann.startRound(*boardOf(kLetters), 1, "r9", t0 + 40'500).start);
    QCOMPARE(ann.tick(t0 + 40'500).publish.size(), std::size_t(0));
    // Bob's words in: hers go out, then the standings she scored, the
    // shared word scoring nothing in the room.
    const auto scoredNow = send(write("den", Results{"r1", "Bob", {"TEA"}}), false, false, t0 + 41'000);
    QCOMPARE(scoredNow.publish.size(), std::size_t(2));
    QCOMPARE(scoredNow.publish[0].topic, kBase + "results/r1/Ann");
    QCOMPARE(scoredNow.publish[1].topic, kBase + "standings/r1");
    const auto& s = scoredNow.lines;
    QCOMPARE(s.size(), std::size_t(6));
    QCOMPARE(s[1], std::string("1. Ann: score 6, room score 3, 1 word only Ann found"));
    QCOMPARE(s[3], std::string("Shared words, which score nothing in the room score: TEA (Ann and Bob)."));
    QCOMPARE(s[4], std::string("Ann wins with 3; Bob comes next with 0."));
    QCOMPARE(s[5], std::string("Scored by you from 2 results."));
    QVERIFY(!ann.roundUnderWay(t0 + 41'000));
    QCOMPARE(ann.findersOf("TEA"), (std::vector<std::string>{"Ann", "Bob"}));

    // A player who leaves is said to; retained old rounds are not replayed.
    QCOMPARE(send(write("den", Presence{"Bob", false}), false, false, t0 + 42'000).lines.at(0),
             std::string("Bob left the room."));
    QVERIFY(!send(write("den", RoundStart{"r0", kLetters, 1, t0 - 600'000, "Cy"}), true, false, t0 + 43'000).start);
    QVERIFY(send(write("den", Presence{"Dee", true}), false, false, t0).lines.at(0) == "Dee joined the room.");
    QCOMPARE(ann.ignored(Ignored::absent), 1);
    QCOMPARE(ann.ignoredTotal(), 6);
}

namespace {

bool matches(std::string_view filter, std::string_view topic)
{
    for (;;) {
        const std::size_t f = filter.find('/'), t = topic.find('/');
        const std::string_view level = filter.substr(0, f);
        if (level == "#")
            return true;
        if (level != "+" && level != topic.substr(0, t))
            return false;
        if ((f == std::string_view::npos) != (t == std::string_view::npos))
            return false;
        if (f == std::string_view::npos)
            return true;
        filter.remove_prefix(f + 1);
        topic.remove_prefix(t + 1);
    }
}

// A broker as small as a test needs: topic filters, retained messages,
// every message delivered in the order sent, and a count of deliveries.
struct Net {
    struct Member {
        std::unique_ptr<RoomState> state;
        std::vector<std::string> filters;
        std::vector<std::string> lines;
        bool connected = true;
    };
    std::vector<Member> members;
    std::map<std::string, std::string> retained;
    std::vector<Outgoing> sent; // everything published, in order
    int delivered = 0;
    struct Delivery {
        int to; // -1: whoever subscribed
        Outgoing message;
        bool retained;
    };
    std::deque<Delivery> queue;

    void apply(int m, const RoomState::Effects& e)
    {
        Member& member = members[std::size_t(m)];
        member.lines.insert(member.lines.end(), e.lines.begin(), e.lines.end());
        for (const auto& f : e.unsubscribe)
            std::erase(member.filters, f);
        for (const auto& f : e.subscribe) {
            member.filters.push_back(f);
            for (const auto& [topic, payload] : retained)
                if (matches(f, topic))
                    queue.push_back({m, {topic, payload, true}, true});
        }
        for (const auto& o : e.publish)
            queue.push_back({-1, o, false});
    }
    void run(Millis now)
    {
        while (!queue.empty()) {
            Delivery d = std::move(queue.front());
            queue.pop_front();
            if (d.to < 0) {
                sent.push_back(d.message);
                if (d.message.retain && d.message.payload.empty())
                    retained.erase(d.message.topic);
                else if (d.message.retain)
                    retained[d.message.topic] = d.message.payload;
                for (std::size_t m = 0; m < members.size(); ++m)
                    if (members[m].connected
                        && std::any_of(members[m].filters.begin(), members[m].filters.end(),
                                       [&](const std::string& f) { return matches(f, d.message.topic); }))
                        queue.push_back({int(m), d.message, false});
                continue;
            }
            if (!members[std::size_t(d.to)].connected)
                continue;
            ++delivered;
            apply(d.to, members[std::size_t(d.to)].state->receive(d.message.topic, d.message.payload, d.retained, false, now));
        }
    }
    // The last standings a player's chat list shows, without the heading.
    static std::vector<std::string> lastStandings(const std::vector<std::string>& lines)
    {
        auto from = lines.end();
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (it->starts_with("Standings ("))
                from = it + 1;
        std::vector<std::string> out;
        for (; from != lines.end() && std::isdigit(static_cast<unsigned char>((*from)[0])); ++from)
            out.push_back(*from);
        return out;
    }
};

} // namespace

// Random rooms scored by one scorer, whatever happens to it: every
// player's chat list ends with the standings every player would have
// worked out from every result, All Words says the same finders, and a
// round's end costs at most 2N + 10 deliveries.
void TestRoom::scorerAsEveryone_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"plain", "scorer killed after its round", "scorer silent: the standby scores",
                             "a player left mid-round", "another round's results", "a late result", "a forged line",
                             "results over 4 KB"})
        for (int seed = 1; seed <= 6; ++seed)
            QTest::addRow("%s, seed %d", qPrintable(QString::fromUtf8(what)), seed) << QString::fromUtf8(what);
}

void TestRoom::scorerAsEveryone()
{
    QFETCH(QString, what);
    const std::string seedText = QTest::currentDataTag();
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(seedText)));
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    const Millis t0 = 1'800'000'000'000;
    // The board's words and some that are not, made of its letters.
    std::vector<std::string> pool;
    while (pool.size() < 60) {
        std::string w;
        for (int n = 3 + below(6); n > 0; --n)
            w += kLetters[std::size_t(below(16))];
        if (std::find(pool.begin(), pool.end(), w) == pool.end())
            pool.push_back(w);
    }
    std::set<std::string> board(pool.begin(), pool.begin() + 45);
    if (what == "results over 4 KB") // 150 words of 16 letters and 400 of 3: over 4 KB together
        for (int i = 0; i < 400; ++i) {
            if (i < 150)
                board.insert(std::string(13, 'E') + char('A' + i / 26 % 26) + char('A' + i % 26) + "S");
            board.insert(std::string(1, char('A' + i / 26 % 26)) + char('A' + i % 26) + "T");
        }
    const int n = 2 + below(11);
    Net net;
    std::vector<int> joinOrder(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        joinOrder[std::size_t(i)] = i;
    std::shuffle(joinOrder.begin(), joinOrder.end(), random);
    std::vector<Millis> since(static_cast<std::size_t>(n)); // joinOrder[k] joined k-th
    for (int k = 0; k < n; ++k)
        since[std::size_t(joinOrder[std::size_t(k)])] = t0 + 10 * k;
    for (int i = 0; i < n; ++i) {
        net.members.push_back({std::make_unique<RoomState>("den", "p" + std::to_string(i), Masker(),
                                                           [&](const Board&, const wordlist::Language&) { return std::optional(board); },
                                                           Session{"s" + std::to_string(i), since[std::size_t(i)]}),
                               subscriptions("den"),
                               {}});
    }
    for (int i = 0; i < n; ++i) {
        net.apply(joinOrder[std::size_t(i)], net.members[std::size_t(joinOrder[std::size_t(i)])].state->connected(t0));
        net.run(t0 + 100);
    }
    const int scorer = joinOrder[0], standby = n > 1 ? joinOrder[1] : -1;
    QCOMPARE(net.members[std::size_t(scorer)].state->scorerOrder(1), std::vector<std::string>{"p" + std::to_string(scorer)});

    Millis now = t0 + 1000;
    const int starter = below(n);
    net.apply(starter, net.members[std::size_t(starter)].state->startRound(*boardOf(kLetters), 1, "r1", now));
    net.run(now);
    for (const auto& m : net.members)
        QVERIFY(m.state->playing() && m.state->scoring() == (&m == &net.members[std::size_t(scorer)]));
    const Millis end = now + RoomState::kLead + 61'000;
    const Millis deadline = end + RoomState::kStandingsWait;

    // Who does what at the round's end.
    const int leaver = what == "a player left mid-round" ? (scorer + 1) % n : -1;
    const int late = what == "a late result" ? (scorer + 1) % n : -1;
    const int silent = what == "scorer silent: the standby scores" ? scorer : -1;
    if (silent >= 0)
        net.members[std::size_t(silent)].connected = false; // here for everyone, and never heard again
    if (leaver >= 0) {
        net.members[std::size_t(leaver)].connected = false;
        net.queue.push_back({-1, net.members[std::size_t(leaver)].state->will(), false});
        net.run(now + 20'000);
    }
    if (what == "another round's results") {
        // A broker that sends what nobody asked for: the last round's
        // results of someone who plays none in this one.
        for (int m = 0; m < n; ++m)
            net.queue.push_back({m, write("den", Results{"r0", "q", {pool[0], pool[1]}}), false});
        net.run(now + 20'000);
    }
    const int before = net.delivered;
    std::map<std::string, std::vector<std::string>> results;
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[std::size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (const int m : order) {
        if (m == leaver || m == late || m == silent)
            continue;
        std::vector<std::string> words;
        for (const auto& w : pool)
            if (below(3) == 0)
                words.push_back(w);
        if (what == "results over 4 KB" && m == order[0])
            words.assign(std::next(board.begin(), 45), board.end());
        Net::Member& member = net.members[std::size_t(m)];
        const auto e = member.state->roundEnded(words, end + below(300));
        net.apply(m, e);
        const auto& out = *std::find_if(e.publish.begin(), e.publish.end(),
                                        [](const Outgoing& o) { return o.topic.find("/results/") != std::string::npos; });
        const auto sent = std::get<Results>(*game::room::read("den", out.topic, out.payload).message);
        results[sent.name] = sent.words;
        if (what == "results over 4 KB" && m == order[0]) {
            // The shortest words went, every long one stayed.
            QVERIFY(out.payload.size() <= kMaxMessageBytes && sent.words.size() < words.size());
            QCOMPARE(std::count_if(sent.words.begin(), sent.words.end(), [](const std::string& w) { return w.size() == 16; }), 150);
        }
        net.run(end + 300);
        if (what == "scorer killed after its round" && m == scorer) {
            net.members[std::size_t(m)].connected = false; // SIGKILL: the broker sends its will
            net.queue.push_back({-1, net.members[std::size_t(m)].state->will(), false});
            net.run(end + 300);
        }
    }
    // A player who left is not waited for: the standings are out before the wait ends.
    for (now = end + 1000; now <= deadline + 10'000; now += 500) {
        for (int m = 0; m < n; ++m)
            if (net.members[std::size_t(m)].connected)
                net.apply(m, net.members[std::size_t(m)].state->tick(now));
        net.run(now);
        if (now == end + 1000 && what != "scorer silent: the standby scores" && late < 0) {
            for (int m = 0; m < n; ++m)
                if (m != late && net.members[std::size_t(m)].connected)
                    QVERIFY2(!Net::lastStandings(net.members[std::size_t(m)].lines).empty(), seedText.c_str());
            if (what != "a player left mid-round" && what != "scorer killed after its round")
                QVERIFY2(net.delivered - before <= 2 * n + 10, std::to_string(net.delivered - before).c_str());
        }
        if (now == deadline + 1000 && late >= 0) {
            const auto e = net.members[std::size_t(late)].state->roundEnded({pool[2], pool[3]}, now);
            results["p" + std::to_string(late)] = {pool[2], pool[3]};
            net.apply(late, e);
            net.run(now);
        }
    }
    if (what == "scorer silent: the standby scores")
        QVERIFY(net.members[std::size_t(standby)].state->scoring());

    const auto expected = standings(results, board);
    const auto same = [](std::string_view name) { return std::string(name); };
    const auto lines = standingsLines(expected, same);
    for (int m = 0; m < n; ++m) {
        const Net::Member& member = net.members[std::size_t(m)];
        if (!member.connected)
            continue;
        QCOMPARE(Net::lastStandings(member.lines), std::vector<std::string>(lines.begin() + 1, lines.end()));
        // The shared words' line and the winner's, as every player writes them from the message.
        for (const std::string& line : {sharedWordsLine(expected, same), winnerLine(expected, same)})
            QVERIFY2(std::find(member.lines.begin(), member.lines.end(), line) != member.lines.end(),
                     (seedText + ": " + line).c_str());
        for (const auto& [word, finders] : expected.finders)
            QCOMPARE(member.state->findersOf(word), finders);
        QVERIFY(std::none_of(member.lines.begin(), member.lines.end(), [](const std::string& l) {
            return l.starts_with("These standings are not") || l.starts_with("These standings leave out");
        }));
    }

    if (what == "a forged line") {
        // One more line raises the count, so that it is kept; a player's score is changed.
        Scored forged = scored(expected, "r1", "Mallory", int(results.size()) + 1);
        const int victim = below(int(forged.players.size()));
        forged.players[std::size_t(victim)].score += 5;
        forged.players.push_back({"Mallory", 0, 0, 0});
        forged.found.push_back({});
        net.queue.push_back({-1, write("den", Presence{"Mallory", true}), false});
        net.queue.push_back({-1, write("den", forged), false});
        net.run(now);
        const auto count = [&](int m, std::string_view start) {
            const auto& l = net.members[std::size_t(m)].lines;
            return std::count_if(l.begin(), l.end(), [&](const std::string& line) { return line.starts_with(start); });
        };
        for (int m = 0; m < n; ++m)
            QCOMPARE(count(m, "These standings are not"), "p" + std::to_string(m) == forged.players[std::size_t(victim)].name ? 1 : 0);
        // Standings that leave a player's line out (renamed), long after its
        // results went out: that player says so, the others do not.
        Scored without = scored(expected, "r1", "Mallory", int(results.size()) + 2);
        const std::string leftOut = std::exchange(without.players[std::size_t(below(n))].name, "Nemo");
        without.players.insert(without.players.end(), {{"Mallory", 0, 0, 0}, {"Oz", 0, 0, 0}});
        without.found.resize(without.players.size());
        net.queue.push_back({-1, write("den", without), false});
        net.run(now);
        for (int m = 0; m < n; ++m)
            QCOMPARE(count(m, "These standings leave out"), "p" + std::to_string(m) == leftOut ? 1 : 0);
    }
}

// Two players who chose one name: the later one yields, the earlier one
// says "here" again over whatever the later one or its will left.
void TestRoom::namesakes()
{
    const Millis t0 = 1'800'000'000'000;
    const auto ann = [&](const char* token, Millis since) {
        return RoomState("den", "Ann", Masker(), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{}); }, Session{token, since});
    };
    RoomState first = ann("tokA", t0), later = ann("tokB", t0 + 5000), tie = ann("tokC", t0), untold = ann("", 0);
    const Outgoing firstHere = first.connected(t0).publish.at(0);
    const auto hear = [](RoomState& s, const Outgoing& o) { return s.receive(o.topic, o.payload, false, false, t0 + 6000); };
    QVERIFY(hear(later, firstHere).nameTaken);
    QVERIFY(hear(tie, firstHere).nameTaken); // the same moment: the smaller token counts as first
    QVERIFY(!hear(untold, firstHere).nameTaken);
    // The first says "here" again over a namesake's "here" or will; its own, an
    // earlier run's will and a presence nobody can tell apart change nothing.
    for (const Outgoing& o : {later.connected(t0).publish.at(0), later.will(), tie.connected(t0).publish.at(0)})
        QCOMPARE(hear(first, o).publish, std::vector<Outgoing>{firstHere});
    for (const Outgoing& o : {firstHere, first.will(), write("den", Presence{"Ann", true})}) {
        const auto e = hear(first, o);
        QVERIFY(!e.nameTaken && e.publish.empty() && e.lines.empty());
    }
    // A name that passes for Ann's (a Cyrillic А) is Ann's: the later one yields,
    // and the first has nothing to say again over it.
    RoomState cyrillic("den", "\u0410nn", Masker(), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{}); },
                       Session{"tokD", t0 + 5000});
    QVERIFY(hear(cyrillic, firstHere).nameTaken);
    const auto e = hear(first, cyrillic.connected(t0).publish.at(0));
    QVERIFY(!e.nameTaken && e.publish.empty() && e.lines.empty());
    // Nor does anyone else let a lookalike in, session or not: its lines are not shown.
    RoomState bob("den", "Bob", Masker(), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{}); }, Session{"tokE", t0});
    QCOMPARE(hear(bob, firstHere).lines, std::vector<std::string>{"Ann joined the room."});
    for (const Outgoing& o : {cyrillic.connected(t0).publish.at(0), write("den", Presence{"aNN", true}),
                              write("den", Chat{"aNN", "it is me"})})
        QVERIFY(hear(bob, o).lines.empty());
    QCOMPARE(bob.ignored(Ignored::nameTaken), 2);
    QCOMPARE(bob.ignored(Ignored::absent), 1);
}

// What a room can throw at a player in a second adds a bounded number of
// lines to the chat list.
void TestRoom::floods()
{
    const Millis t0 = 1'800'000'000'000;
    RoomState ann("den", "Ann", Masker(), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{}); }, Session{"tokA", t0});
    std::vector<std::string> lines;
    const auto hear = [&](const Message& m, bool retained, Millis now) {
        const Outgoing o = write("den", m);
        const auto e = ann.receive(o.topic, o.payload, retained, false, now);
        lines.insert(lines.end(), e.lines.begin(), e.lines.end());
    };
    // Names that never said they are here are not shown, and take nothing from those who did.
    for (int i = 0; i < 1000; ++i)
        hear(Chat{"bot" + std::to_string(i), "spam"}, false, t0);
    QCOMPARE(ann.ignored(Ignored::absent), 1000);
    // 100 players already here are listed whole; five lines from each in a
    // second are held to the room's limit, and a line says so.
    for (int i = 0; i < 600; ++i)
        hear(i < 100 ? Message(Presence{"p" + std::to_string(i), true}) : Chat{"p" + std::to_string(i % 100), "hi"}, i < 100,
             t0 + 1000 + i);
    QCOMPARE(lines.size(), std::size_t(100 + kMaxRoomLinesPerSecond + 1));
    QCOMPARE(lines.back(), std::string("The room sends more than can be shown: some lines are left out."));
    // 700 rounds started while this board plays one: said once.
    lines.clear();
    for (int i = 0; i < 701; ++i)
        hear(RoundStart{"r" + std::to_string(i), kLetters, 1 + i % 10, t0 + 5000, "p1"}, false, t0 + 5000 + i * 15);
    QCOMPARE(lines, (std::vector<std::string>{"p1 started a 1-minute round.",
                                               "p1 started a 2-minute round; yours is under way: you play the next one."}));
    // What the window could not take is counted, and said at most every ten seconds.
    QCOMPARE(ann.overflowed(300, t0 + 20'000).lines.size(), std::size_t(1));
    QVERIFY(ann.overflowed(300, t0 + 21'000).lines.empty());
    QCOMPARE(ann.ignored(Ignored::flood), 500 - kMaxRoomLinesPerSecond + 600);
}

// A room's or a challenge's round: the given letters, the given length, and
// never over a round under way.
void TestRoom::roundOnGivenLetters()
{
    ScriptedPlatform platform;
    MainLogic logic(platform);
    logic.setCombo1Text("5");
    QVERIFY(logic.startRoundOn(*boardOf(kLetters), 2, 119));
    QVERIFY(logic.running());
    QCOMPARE(lettersOf(logic.letters()), kLetters);
    QCOMPARE(logic.seconds().caption, std::string("119"));
    QCOMPARE(logic.roundMinutes(), 2);
    QVERIFY(!logic.startRoundOn(*boardOf(std::string(16, 'Z')), 1, 60));
    QCOMPARE(lettersOf(logic.letters()), kLetters);
    logic.endbtn_Click();
    QCOMPARE(logic.seconds().caption, std::string("300")); // the player's own pick again
}

// The clock a room's round starts with on a board whose timer fired at
// `late` milliseconds after the round's start.
void TestRoom::lateStart_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("late");
    QTest::addColumn<int>("seconds");
    QTest::newRow("on time") << 3 << 0 << 180;
    QTest::newRow("early: never more than the full time") << 3 << -1600 << 180;
    QTest::newRow("under half a second late") << 3 << 499 << 180;
    QTest::newRow("half a second late") << 3 << 500 << 179;
    QTest::newRow("two seconds late") << 1 << 2000 << 58;
}

void TestRoom::lateStart()
{
    QFETCH(int, minutes);
    QFETCH(int, late);
    QFETCH(int, seconds);
    const Millis t0 = 1'800'000'000'000;
    const RoundPlan plan{"r1", *boardOf(kLetters), minutes, t0, "Bob"};
    QCOMPARE(plan.secondsLeft(t0 + late), seconds);
}

// The words a round accepted (CR LF after each), as the room's results and
// All Words take them.
void TestRoom::acceptedWords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("none") << QByteArray() << QStringList{};
    QTest::newRow("one") << QByteArray("EAT\r\n") << QStringList{"EAT"};
    QTest::newRow("in order") << QByteArray("TEA\r\nEAT\r\nHOTS\r\n") << QStringList{"TEA", "EAT", "HOTS"};
    QTest::newRow("the last without CR LF") << QByteArray("TEA\r\nEAT") << QStringList{"TEA", "EAT"};
    QTest::newRow("empty lines") << QByteArray("\r\nTEA\r\n\r\n") << QStringList{"TEA"};
}

void TestRoom::acceptedWords()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, words);
    QStringList got;
    for (const std::string& w : acceptedList(text.toStdString()))
        got << QString::fromStdString(w);
    QCOMPARE(got, words);
}

// Names nobody can borrow: Ann signs, Bob has a key, Zed (a bot) has none.
// Each row is one message after that; it shows this line, or is dropped and
// counted as this.
void TestRoom::signatures_data()
{
    QTest::addColumn<int>("kind");   // 0 chat, 1 presence, 2 round, 3 standings (kept from before)
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("signer"); // the seed of the key that signs; 0: none
    QTest::addColumn<bool>("tamper"); // the text changed after signing
    QTest::addColumn<QString>("expected");
    QTest::newRow("good") << 0 << "Bob" << 2 << false << "Bob: hi";
    QTest::newRow("bad: another key") << 0 << "Bob" << 3 << false << "bad signature";
    QTest::newRow("bad: changed after signing") << 0 << "Bob" << 2 << true << "bad signature";
    QTest::newRow("missing") << 0 << "Bob" << 0 << false << "bad signature";
    QTest::newRow("under this player's own name") << 0 << "Ann" << 3 << false << "bad signature";
    QTest::newRow("keyless bot") << 0 << "Zed" << 0 << false << "Zed (unverified): hi";
    QTest::newRow("changed key under a taken name") << 1 << "Bob" << 3 << false << "key taken";
    QTest::newRow("no key under a taken name") << 1 << "Bob" << 0 << false << "key taken";
    QTest::newRow("round, good") << 2 << "Bob" << 2 << false << "Bob started a 1-minute round.";
    QTest::newRow("round, bad") << 2 << "Bob" << 3 << false << "bad signature";
    const QString standings = "Standings (a word two or more found scores nothing in the room score):";
    QTest::newRow("standings, good") << 3 << "Bob" << 2 << false << standings;
    QTest::newRow("standings, bad") << 3 << "Bob" << 3 << false << "bad signature";
    QTest::newRow("standings, changed after signing") << 3 << "Bob" << 2 << true << "bad signature";
    QTest::newRow("standings, missing") << 3 << "Bob" << 0 << false << "bad signature";
    QTest::newRow("standings, keyless bot") << 3 << "Zed" << 0 << false << standings;
}

void TestRoom::signatures()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, signer);
    QFETCH(bool, tamper);
    QFETCH(QString, expected);
    const Millis t0 = 1'800'000'000'000;
    const Signing ann = sodiumSigning(1), bob = sodiumSigning(2);
    RoomState me("den", "Ann", Masker(""), [](const Board&, const wordlist::Language&) { return std::optional(std::set<std::string>{}); }, Session{"tok1", t0}, ann);
    Presence bobHere{"Bob", true};
    bobHere.key = bob.publicKey;
    for (const Outgoing& o : {write("den", bobHere), write("den", Presence{"Zed", true})})
        me.receive(o.topic, o.payload, false, false, t0);
    // What Ann says goes out signed, and Bob's key reads it.
    const Outgoing mine = *me.chat("hello");
    const Read read = game::room::read("den", mine.topic, mine.payload);
    QVERIFY(bob.verify(ann.publicKey, signedText("den", *read.message), std::get<Chat>(*read.message).sig));

    const std::string who = name.toStdString();
    const auto signedBy = [&](Message m) {
        if (signer) {
            const std::string sig = sodiumSigning(static_cast<unsigned char>(signer)).sign(signedText("den", m));
            std::visit([&](auto& x) { if constexpr (requires { x.sig; }) x.sig = sig; }, m);
        }
        if (tamper && kind == 0)
            std::get<Chat>(m).text = "hi";
        if (tamper && kind == 3)
            std::get<Scored>(m).players[0].score = 30;
        return write("den", m);
    };
    Outgoing o;
    if (kind == 0) {
        o = signedBy(Chat{who, tamper ? "hello" : "hi"});
    } else if (kind == 1) {
        Presence p{who, true};
        if (signer)
            p.key = sodiumSigning(static_cast<unsigned char>(signer)).publicKey;
        o = write("den", p);
    } else if (kind == 2) {
        o = signedBy(RoundStart{"r1", kLetters, 1, t0 + 3000, who});
    } else {
        o = signedBy(Scored{"r0", who, 2, {"EAT", "TEA"}, {{"Ann", 6, 6, 2}, {"Bob", 0, 0, 0}}, {{0, 1}, {}}});
    }
    const auto e = me.receive(o.topic, o.payload, kind == 3, false, t0 + 10);
    if (expected == "bad signature" || expected == "key taken") {
        QVERIFY(e.lines.empty() && !e.start);
        QCOMPARE(me.ignored(expected == "key taken" ? Ignored::keyTaken : Ignored::badSignature), 1);
    } else {
        QCOMPARE(QString::fromStdString(e.lines.at(0)), expected);
        QCOMPARE(me.ignoredTotal(), 0);
    }
}

QTEST_APPLESS_MAIN(TestRoom)
#include "tst_room.moc"
