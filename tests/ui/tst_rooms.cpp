// Rooms, played for real: a private broker (Debian's mosquitto, unpacked by
// scripts/mqtt-broker and run by the game's own hosting code on 127.0.0.1)
// and several games on it, three in this process and one more as a program
// of its own, killed with SIGKILL. One scenario, in steps that build on
// each other: join and chat; a second Ann who yields the name; a shared round (the same letters, the clocks
// together); the standings with a shared word cancelled; a killed player
// shown as gone; a late joiner who watches, then plays the next round; the
// broker stopped in mid-round and started again; a flood that leaves every
// window answering; in a second room, a round's scorer (a program of its own)
// killed with SIGKILL after the round, whose successor scores, a late joiner
// who reads the standings, and a forged standings message its player
// reports; two brokers bridged together, a player on each; hosting that plants nothing where another user planted
// links, and whose broker ends with a killed host; and a broker of its own
// that speaks only TLS and asks for a password (given in the address too),
// and has no limit on a message's size: a huge one never reaches a player.

#include "announcer.h"
#include "hostedbroker.h"
#include "mainfrm.h"
#include "playtogetherfrm.h"
#include "roomlink.h"
#include "roomplay.h"
#include "roomstate.h"
#include "uitest.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

namespace {

QStringList chat(MainFrm& w)
{
    QStringList lines;
    auto* list = w.findChild<QListWidget*>("chatlst");
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

bool said(MainFrm& w, const QString& part)
{
    return chat(w).join('\n').contains(part);
}

QString letters(MainFrm& w)
{
    QString s;
    for (const auto& cell : w.logic().letters())
        s += QString::fromStdString(cell);
    return s;
}

void word(MainFrm& w, std::initializer_list<int> cells)
{
    for (int n : cells)
        w.l_MouseDown(n, 1, 0, 375, 375);
    w.Addbtn_Click();
}

void pickMinutes(MainFrm& w, int minutes)
{
    w.findChild<QComboBox*>("Combo1")->setCurrentIndex(minutes - 1);
    w.Combo1_Click(minutes - 1);
}

// The private broker's program and the folder of its libraries.
QString brokerProgram()
{
    return qEnvironmentVariable("GOLEXORB_MQTT_STATE") + "/root/usr/sbin/mosquitto";
}
QString brokerLibraries()
{
    QFile libs(qEnvironmentVariable("GOLEXORB_MQTT_STATE") + "/libs");
    return libs.open(QIODevice::ReadOnly) ? QString::fromUtf8(libs.readAll()).trimmed() : QString();
}

// A process that is gone, or dead and not yet reaped by whoever took it on.
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// A bare connection to a room, to say what no game would.
struct Sender {
    golexorb::RoomLink link;
    game::room::Address address;
    bool start(const game::room::Address& to)
    {
        address = to;
        QString why;
        const auto will = game::room::write(to.room, game::room::Presence{"Zed", false});
        // Subscribed elsewhere: it hears nothing of the room.
        return link.start({to, QByteArray::fromStdString(to.password), will, {"golexorb/2/elsewhere/#"}}, &why);
    }
    void say(game::room::Message m)
    {
        game::room::Outgoing out = game::room::write(address.room, m);
        out.retain = false;
        QVERIFY(link.publish(out));
    }
};

} // namespace

class TestRooms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void joinAndChat();
    void namesakeYields();
    void sharedRound();
    void standingsCancelSharedWords();
    void killedPlayerGone();
    void roundInTheStartersLanguage();
    void lateJoinerWatchesThenPlays();
    void brokerStoppedMidRound();
    void floodLeavesWindowsAnswering();
    void killedScorerSucceeded();
    void lateJoinerReadsStandings();
    void forgedStandingsReported();
    void bridgedBrokers();
    void hostingPlantsNothing();
    void killedHostTakesBrokerAlong();
    void overTlsWithPassword();

private:
    std::unique_ptr<MainFrm> game(const QString& name, const std::string& room = "den");
    void startRoundBy(MainFrm& starter, std::initializer_list<MainFrm*> players);

    QTemporaryDir home_;
    golexorb::HostedBroker broker_;
    game::room::Address address_;
    std::unique_ptr<MainFrm> ann_, bob_, cy_, eve_;
    std::unique_ptr<MainFrm> hal_, ivy_, jo_; // in the room "hall"
    QStringList annHeard_; // what a screen reader hears of Ann's game
};

void TestRooms::initTestCase()
{
    const QString state = qEnvironmentVariable("GOLEXORB_MQTT_STATE");
    QVERIFY2(!state.isEmpty(), "GOLEXORB_MQTT_STATE names the folder scripts/mqtt-broker fetched into");
    QFile unavailable(state + "/unavailable");
    if (unavailable.open(QIODevice::ReadOnly))
        QSKIP(qPrintable("no private MQTT broker: " + QString::fromUtf8(unavailable.readAll()).trimmed()));
    broker_.setProgram(brokerProgram(), {brokerLibraries()});
    QString why;
    const int port = broker_.start(20000 + int(QCoreApplication::applicationPid() % 20000), &why, true);
    QVERIFY2(port > 0, qPrintable(why));
    address_ = *game::room::parseAddress(QStringLiteral("mqtt://127.0.0.1:%1/den").arg(port).toStdString());

    // The players' records and settings stay in this test's folder.
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(v, (home_.path() + "/" + v).toLocal8Bit());
}

void TestRooms::cleanupTestCase()
{
    for (auto* g : {&ann_, &bob_, &cy_, &eve_, &hal_, &ivy_, &jo_})
        if (*g)
            (*g)->close();
    broker_.stop();
}

std::unique_ptr<MainFrm> TestRooms::game(const QString& name, const std::string& room)
{
    auto w = std::make_unique<MainFrm>();
    w->Form_Load();
    w->show();
    QString why;
    game::room::Address address = address_;
    address.room = room;
    if (!w->room()->join({address, name, {}}, &why))
        qWarning() << why;
    return w;
}

void TestRooms::joinAndChat()
{
    ann_ = game("Ann");
    connect(ann_->announcer(), &Announcer::said, this, [this](const QString& text) { annHeard_ << text; });
    QTRY_VERIFY(said(*ann_, "You joined room den"));
    bob_ = game("Bob");
    cy_ = game("Cy");
    QTRY_VERIFY(said(*bob_, "You joined room den") && said(*cy_, "You joined room den"));
    QTRY_VERIFY(said(*ann_, "Bob joined the room.") && said(*ann_, "Cy joined the room."));
    QTRY_VERIFY(said(*cy_, "Ann is here.") && said(*cy_, "Bob is here."));
    QCOMPARE(ann_->logic().outerHeightTwips(), game::MainLogic::kMultiplayerHeight);

    auto* box = bob_->findChild<QLineEdit*>("sendtxt");
    box->setText("hello <b>all</b>");
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->text().isEmpty());
    QTRY_VERIFY(said(*ann_, "Bob: hello <b>all</b>") && said(*cy_, "Bob: hello <b>all</b>"));

    // Lines forged under Bob's name (unsigned, or signed with another key)
    // and Bob's name claimed with another key are dropped and counted.
    Sender forger;
    QVERIFY(forger.start(address_));
    QTRY_VERIFY(forger.link.isConnected());
    forger.say(game::room::Chat{"Bob", "give me your password"});
    game::room::Chat signedChat{"Bob", "give me your password, signed"};
    signedChat.sig = std::string(game::room::kSignatureBytes, 'x');
    forger.say(signedChat);
    game::room::Presence taken{"Bob", true};
    taken.key = std::string(game::room::kKeyBytes, 'k');
    forger.say(taken);
    QTRY_VERIFY(ann_->room()->state()->ignored(game::room::Ignored::badSignature) == 2
                && ann_->room()->state()->ignored(game::room::Ignored::keyTaken) == 1);
    QVERIFY(!said(*ann_, "give me your password"));

    // Leaving puts the lower area back as designed; joining again brings it back.
    cy_->room()->leave();
    QCOMPARE(chat(*cy_), QStringList{"chatlst"});
    QCOMPARE(cy_->findChild<QLineEdit*>("sendtxt")->text(), QString());
    QCOMPARE(cy_->logic().outerHeightTwips(), game::MainLogic::kOneplayerHeight);
    QTRY_VERIFY(said(*ann_, "Cy left the room."));
    // Cy comes back with the address a host gives friends, pasted whole into
    // Server; the Room box is empty. The address shows once in, and the
    // chat of the session is still there.
    QStringList heard;
    QObject listening;
    connect(ann_->announcer(), &Announcer::said, &listening, [&](const QString& text) { heard << text; });
    PlayTogetherFrm window(cy_->room(), cy_.get());
    window.setModal(false); // as the game leaves it beside the window in a room
    window.findChild<QLineEdit*>("servertxt")->setText(QString::fromStdString(address_.text()));
    window.findChild<QLineEdit*>("roomtxt")->clear();
    window.findChild<QLineEdit*>("nametxt")->setText("Cy");
    window.onJoinClicked();
    QVERIFY(cy_->room()->inRoom());
    QCOMPARE(cy_->room()->state()->room(), std::string("den"));
    QCOMPARE(window.findChild<QLineEdit*>("addresstxt")->text(), QString::fromStdString(address_.text()));
    QVERIFY(said(*cy_, "Bob: hello <b>all</b>"));
    QTRY_VERIFY(said(*cy_, "Friends join with " + QString::fromStdString(address_.text())));
    QTRY_VERIFY(chat(*ann_).last() == "Cy joined the room.");
    QVERIFY2(heard.contains("Cy joined the room."), qPrintable(heard.join('\n')));
    QTRY_COMPARE(window.findChild<QListWidget*>("playerslst")->count(), 3);
    QVERIFY(window.findChild<QListWidget*>("playerslst")->item(0)->text().startsWith("Cy (you): watching"));
}

void TestRooms::namesakeYields()
{
    // Another account's game (a token of its own) joins as Ann: it is told
    // the name is taken, shown in Play Together, and leaves; the room never
    // sees Ann go, and a player who comes later finds Ann here.
    golexorb::playerSettings().setValue("room/session", "another1");
    QString notice;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            notice = w->findChild<QLabel*>("statustxt")->text();
            w->reject();
        }
    });
    closer.start(20);
    const auto namesake = game("Ann");
    QTRY_VERIFY(!notice.isEmpty());
    QCOMPARE(notice, QString("Someone in this room already goes by Ann: choose another name, then Join."));
    QVERIFY(!namesake->room()->inRoom());
    QCOMPARE(chat(*namesake), QStringList{"chatlst"});
    cy_->room()->leave();
    QString why;
    QVERIFY(cy_->room()->join({address_, "Cy", {}}, &why));
    QTRY_VERIFY(said(*cy_, "Ann is here."));
    QVERIFY(!said(*bob_, "Ann left the room."));
}

void TestRooms::startRoundBy(MainFrm& starter, std::initializer_list<MainFrm*> players)
{
    // The starter may hear the last round's end after the others (a loaded
    // machine): until then Start Game says a round is under way.
    QTRY_VERIFY_WITH_TIMEOUT(!starter.room()->state()->roundUnderWay(QDateTime::currentMSecsSinceEpoch()), 20000);
    starter.setRandomSource(boardSource(kBoard));
    pickMinutes(starter, 1);
    starter.startbtn_Click();
    // Each board starts when the message says: note when each one did.
    QList<qint64> started(int(players.size()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            int i = 0;
            for (MainFrm* p : players) {
                if (!started[i] && p->logic().running())
                    started[i] = QDateTime::currentMSecsSinceEpoch();
                ++i;
            }
            return !started.contains(0);
        }(),
        10000);
    const auto [first, last] = std::minmax_element(started.begin(), started.end());
    QVERIFY2(*last - *first <= 1000, qPrintable(QString("the boards started %1 ms apart").arg(*last - *first)));
    for (MainFrm* p : players) {
        QVERIFY2(letters(*p) == kBoard, qPrintable(chat(*p).join('\n')));
        QVERIFY(qAbs(std::stoi(p->logic().seconds().caption) - std::stoi(starter.logic().seconds().caption)) <= 1);
    }
}

void TestRooms::sharedRound()
{
    // Start Game without a Game Time says what is missing and starts nothing.
    bob_->startbtn_Click();
    QVERIFY(said(*bob_, "Pick a Game Time first"));
    QVERIFY(!bob_->logic().running());

    // A round from someone who is not here starts no board.
    Sender outsider;
    QVERIFY(outsider.start(address_));
    QTRY_VERIFY(outsider.link.isConnected());
    outsider.say(game::room::RoundStart{"zed1", kBoard.toStdString(), 1, QDateTime::currentMSecsSinceEpoch() + 500, "Zed"});
    QTRY_VERIFY(ann_->room()->state()->ignored(game::room::Ignored::absent) > 0);

    // Bob is typing a chat line when the round starts: the board takes the
    // keyboard, and his letters spell a word.
    auto* box = bob_->findChild<QLineEdit*>("sendtxt");
    box->setFocus();
    startRoundBy(*ann_, {ann_.get(), bob_.get(), cy_.get()});
    QTRY_VERIFY(said(*bob_, "Ann started a 1-minute round."));
    QVERIFY(said(*bob_, "3...") && said(*bob_, "1..."));
    QVERIFY(said(*ann_, "You start a 1-minute round."));
    QCOMPARE(bob_->logic().roundMinutes(), 1);
    QVERIFY(bob_->focusWidget() != box);
    QTest::keyClick(bob_->focusWidget() ? bob_->focusWidget() : bob_.get(), Qt::Key_C);
    QCOMPARE(box->text(), QString());
    QCOMPARE(bob_->logic().wordtxt().caption, std::string("C"));
    QTest::keyClick(bob_.get(), Qt::Key_Escape);
    // Every Game Time box shows the round's length.
    QCOMPARE(cy_->findChild<QComboBox*>("Combo1")->currentIndex(), 0);

    // F6 does not pause a shared round: it says so.
    QTest::keyClick(cy_.get(), Qt::Key_F6);
    QVERIFY(!cy_->logic().paused());
    QVERIFY(said(*cy_, "A shared round can't be paused"));
}

void TestRooms::standingsCancelSharedWords()
{
    word(*ann_, {0, 1, 2});      // CAT, shared
    word(*ann_, {8, 9, 10, 11}); // QUIZ
    word(*bob_, {0, 1, 2});      // CAT, shared
    word(*bob_, {12, 13, 14, 15}); // READ
    word(*cy_, {4, 5, 6});       // DOG
    // End Game ends only one's own round.
    ann_->endbtn_Click();
    QVERIFY(!ann_->logic().running());
    QVERIFY(bob_->logic().running() && cy_->logic().running());
    // Ann finished early: no new round while the others play, and her words
    // stay with her until they have finished.
    ann_->startbtn_Click();
    QVERIFY(said(*ann_, "A round is under way in the room"));
    QTRY_VERIFY(bob_->room()->state()->doing("Ann", QDateTime::currentMSecsSinceEpoch())
                == game::room::RoomState::Doing::finished);
    QVERIFY(bob_->room()->state()->findersOf("QUIZ").empty());
    QVERIFY(!ann_->logic().running());
    bob_->endbtn_Click();
    // A rematch asked for now starts when the last player finishes.
    bob_->room()->playAgain();
    QVERIFY(bob_->room()->rematchWaiting());
    cy_->endbtn_Click();
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get()}) {
        QTRY_VERIFY(said(*p, "Standings"));
        QVERIFY2(said(*p, "Ann and Bob tie for the win on 4; Cy comes next with 3."), qPrintable(chat(*p).join('\n')));
        QVERIFY(said(*p, "CAT (Ann and Bob)"));
        QVERIFY2(said(*p, "Ann: score 7, room score 4, 1 word only Ann found"), qPrintable(chat(*p).join('\n')));
        QVERIFY2(said(*p, "Bob: score 7, room score 4, 1 word only Bob found"), qPrintable(chat(*p).join(QChar(10))));
        QVERIFY2(said(*p, "Cy: score 3, room score 3, 1 word only Cy found"), qPrintable(chat(*p).join(QChar(10))));
    }
    // What the Play Together window lists as each player's last room score.
    QCOMPARE(ann_->room()->state()->lastStandings()->size(), 3u);
    QCOMPARE(ann_->room()->state()->lastStandings()->back().roomScore, 3);
    QCOMPARE(ann_->logic().score(), 7); // one's own score, as the records keep it

    // The rematch: the same length, on every board; then everyone ends it.
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get()})
        QTRY_VERIFY_WITH_TIMEOUT(p->logic().running(), 10000);
    QVERIFY(said(*ann_, "Bob started a 1-minute round."));
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get()})
        p->endbtn_Click();
    QTRY_VERIFY(!ann_->room()->state()->roundUnderWay(QDateTime::currentMSecsSinceEpoch())
                && !cy_->room()->state()->roundUnderWay(QDateTime::currentMSecsSinceEpoch()));
}

void TestRooms::killedPlayerGone()
{
    QTemporaryDir home;
    QProcess dee;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("TMPDIR", home.path());
    dee.setProcessEnvironment(env);
    dee.start(GOLEXORB_GAME, {"-platform", "offscreen", "--join", QString::fromStdString(address_.text()), "--name", "Dee"});
    QVERIFY(dee.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(said(*ann_, "Dee joined the room."), 15000);
    ::kill(pid_t(dee.processId()), SIGKILL);
    QVERIFY(dee.waitForFinished());
    // The broker publishes the player's Last Will.
    QTRY_VERIFY_WITH_TIMEOUT(said(*ann_, "Dee left the room.") && said(*bob_, "Dee left the room."), 10000);
}

// A round is played in its starter's board language: the others read its
// words in the lead (from the list the first time) and keep their own choice.
void TestRooms::roundInTheStartersLanguage()
{
    const wordlist::Language& german = *wordlist::findLanguage("de");
    if (!QFile::exists(QString::fromUtf8(german.listFile.data(), qsizetype(german.listFile.size()))))
        QSKIP("no German word list (Debian package wngerman)");
    bool chosen = false;
    ann_->chooseLanguage(german, false, [&] { chosen = true; });
    QTRY_VERIFY_WITH_TIMEOUT(chosen, 60000);
    QCOMPARE(ann_->language().code, german.code);
    pickMinutes(*ann_, 1);
    ann_->startbtn_Click();
    QTRY_VERIFY_WITH_TIMEOUT(bob_->logic().running() && cy_->logic().running(), 60000);
    QVERIFY(said(*bob_, "Ann started a 1-minute round in Deutsch."));
    QCOMPARE(letters(*bob_), letters(*ann_));
    QCOMPARE(bob_->logic().roundLanguage().code, german.code);
    QCOMPARE(bob_->language().code, std::string_view("en"));
    const auto standingsSeen = [this] { return chat(*cy_).filter("Standings").size(); };
    const auto before = standingsSeen();
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get()})
        p->endbtn_Click();
    QTRY_VERIFY(standingsSeen() > before);
    chosen = false;
    ann_->chooseLanguage(wordlist::englishLanguage(), false, [&] { chosen = true; });
    QTRY_VERIFY(chosen);
}

void TestRooms::lateJoinerWatchesThenPlays()
{
    startRoundBy(*bob_, {ann_.get(), bob_.get(), cy_.get()});
    eve_ = game("Eve");
    QTRY_VERIFY(said(*eve_, "round is under way"));
    QVERIFY(said(*eve_, "you play the next one"));
    QVERIFY(!eve_->logic().running());
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get()})
        p->endbtn_Click();
    QTRY_VERIFY(said(*eve_, "Standings"));
    startRoundBy(*cy_, {ann_.get(), bob_.get(), cy_.get(), eve_.get()});
}

void TestRooms::brokerStoppedMidRound()
{
    const int ignoredBefore = ann_->room()->state()->ignoredTotal(); // the forger's and the outsider's
    broker_.stop();
    for (MainFrm* p : {ann_.get(), eve_.get()})
        QTRY_VERIFY2_WITH_TIMEOUT(said(*p, "Lost the connection to"), qPrintable(chat(*p).join(QChar(10))), 10000);
    // A screen reader heard the room through it all: a join, a chat line,
    // the countdown, the board row by row, the winner, the lost connection.
    const QString heard = annHeard_.join('\n');
    for (const char* part : {"Cy joined the room.", "Bob: hello <b>all</b>", "3...", "1...", "Row 1: C A T S. Row 2: D O G E.",
                             "Ann and Bob tie for the win on 4", "Lost the connection to"})
        QVERIFY2(heard.contains(part), qPrintable(QString(part) + " not heard in:\n" + heard));
    QVERIFY(!heard.contains("1. Ann: score")); // the ranks are read in the list, not said
    // Play goes on alone.
    QVERIFY(ann_->logic().running());
    word(*ann_, {8, 9, 10, 11});
    QCOMPARE(ann_->logic().score(), 4);
    QVERIFY(said(*ann_, "Playing on alone; trying again."));

    QString why;
    QVERIFY2(broker_.restart(&why) > 0, qPrintable(why));
    for (MainFrm* p : {ann_.get(), bob_.get(), cy_.get(), eve_.get()})
        QTRY_VERIFY2_WITH_TIMEOUT(said(*p, QString::fromStdString("Connected to " + address_.text()).section('/', 0, -2) + " again."),
                                  qPrintable(chat(*p).join(QChar(10))), 40000);
    QTRY_VERIFY(said(*eve_, "Ann is here.") || said(*eve_, "Ann joined the room."));
    // The room works again: a line reaches everyone.
    auto* box = eve_->findChild<QLineEdit*>("sendtxt");
    box->setText("back");
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY2(said(*ann_, "Eve: back"), qPrintable(chat(*eve_).join(QChar(10)) + "\n---\n" + chat(*ann_).join(QChar(10))));
    QCOMPARE(ann_->room()->state()->ignoredTotal(), ignoredBefore);
}

// 400 names in the room send 1,000 chat lines and 140 round starts five
// times over 1.5 s to four games in this process: no window stops answering,
// the rounds are said once, and a line sent after the flood shows.
void TestRooms::floodLeavesWindowsAnswering()
{
    Sender flood;
    QVERIFY(flood.start(address_));
    QTRY_VERIFY(flood.link.isConnected());
    const auto players = {ann_.get(), bob_.get(), cy_.get(), eve_.get()};
    for (int i = 0; i < 400; ++i)
        flood.say(game::room::Presence{"n" + std::to_string(i), true});
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(players.begin(), players.end(),
                                         [](MainFrm* p) { return p->room()->state()->playersHere().size() >= 400; }),
                             20000);
    const int linesBefore = chat(*ann_).size();
    // The longest the event loop did not run, the test's own publishing left out.
    qint64 worst = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, [&] { worst = std::max(worst, sinceTick.restart() - 10); });
    ticks.start(10);
    for (int i = 0; i < 5000; sinceTick.start(), QTest::qWait(300))
        for (const int end = i + 1000; i < end; ++i) {
            flood.say(game::room::Chat{"n" + std::to_string(i % 400), "flood"});
            if (i % 7 == 0)
                flood.say(game::room::RoundStart{"f" + std::to_string(i), kBoard.toStdString(), 1 + i % 10,
                                                 QDateTime::currentMSecsSinceEpoch(), "n1"});
        }
    QElapsedTimer after;
    after.start();
    // Said again and again: a player's queue on the broker holds 1,000
    // messages, and drops what does not fit, a "here" among them.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        flood.say(game::room::Presence{"Zed", true});
        flood.say(game::room::Chat{"Zed", "after the flood"});
        return std::all_of(players.begin(), players.end(), [](MainFrm* p) { return said(*p, "Zed (unverified): after the flood"); });
    }(), 20000);
    qInfo("flood: no window stopped answering for more than %lld ms; the line after it showed %lld ms after the flood",
          worst, after.elapsed());
    QVERIFY2(worst < 2000, qPrintable(QString::number(worst)));
    QVERIFY(chat(*ann_).mid(linesBefore).filter("yours is under way").size() <= 1);
    for (MainFrm* p : players)
        if (p->logic().running())
            p->endbtn_Click();
}

// Links and a FIFO planted by another user where the broker's configuration
// went before (in the runtime folder, or the temporary one) stay untouched:
// the broker gets its configuration in memory.
// Gus, a program of its own, joins the room "hall" first and so scores its
// rounds; Hal and Ivy end a round while Gus still plays it, and Gus is
// killed: the broker sends its Last Will, and Hal, next in order, scores.
void TestRooms::killedScorerSucceeded()
{
    QTemporaryDir home;
    QProcess gus;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("TMPDIR", home.path());
    gus.setProcessEnvironment(env);
    game::room::Address hall = address_;
    hall.room = "hall";
    gus.start(GOLEXORB_GAME, {"-platform", "offscreen", "--join", QString::fromStdString(hall.text()), "--name", "Gus"});
    QVERIFY(gus.waitForStarted());
    hal_ = game("Hal", "hall");
    QTRY_VERIFY_WITH_TIMEOUT(said(*hal_, "Gus is here.") || said(*hal_, "Gus joined the room."), 15000);
    // Hal comes again, after Gus.
    hal_->room()->leave();
    QString why;
    QVERIFY(hal_->room()->join({hall, "Hal", {}}, &why));
    QTRY_VERIFY(said(*hal_, "Gus is here."));
    ivy_ = game("Ivy", "hall");
    QTRY_VERIFY_WITH_TIMEOUT(ivy_->room()->state()->playersHere() == (std::vector<std::string>{"Gus", "Hal"}), 10000);
    QCOMPARE(hal_->room()->state()->scorerOrder(), (std::vector<std::string>{"Gus", "Hal"}));
    startRoundBy(*hal_, {hal_.get(), ivy_.get()});
    word(*hal_, {0, 1, 2});    // CAT
    word(*ivy_, {4, 5, 6});    // DOG
    hal_->endbtn_Click();
    ivy_->endbtn_Click();
    QTest::qWait(500);
    QVERIFY(!said(*hal_, "Standings")); // Gus plays on, and scores only once its own round is over
    ::kill(pid_t(gus.processId()), SIGKILL);
    QVERIFY(gus.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(said(*ivy_, "Scored by Hal from 2 results."), 10000);
    QVERIFY(said(*ivy_, "Gus left the room."));
    QVERIFY2(said(*ivy_, "1. Hal: score 3, room score 3, 1 word only Hal found"), qPrintable(chat(*ivy_).join(QChar(10))));
    QVERIFY(said(*ivy_, "1. Ivy: score 3, room score 3, 1 word only Ivy found"));
    QTRY_VERIFY(said(*hal_, "Scored by you from 2 results."));
    QCOMPARE(ivy_->room()->state()->findersOf("CAT"), std::vector<std::string>{"Hal"});
}

// Jo comes after the round: the standings the broker keeps are shown.
void TestRooms::lateJoinerReadsStandings()
{
    jo_ = game("Jo", "hall");
    QTRY_VERIFY(said(*jo_, "Scored by Hal from 2 results."));
    QVERIFY(said(*jo_, "1. Ivy: score 3, room score 3, 1 word only Ivy found"));
}

// Standings that give Hal another score, counting one more result so that
// they would be kept: unsigned under Hal's name, or from Zed before Zed is
// here, they are dropped and counted. Zed, a tool without a key, comes in
// and sends them: Hal says they are not what its words make; Ivy, whose
// line is right, says nothing.
void TestRooms::forgedStandingsReported()
{
    Sender zed;
    game::room::Address hall = address_;
    hall.room = "hall";
    QVERIFY(zed.start(hall));
    QTRY_VERIFY(zed.link.isConnected());
    using game::room::Ignored;
    const game::room::RoomState& ivy = *ivy_->room()->state();
    const int unsignedBefore = ivy.ignored(Ignored::badSignature), absentBefore = ivy.ignored(Ignored::absent);
    game::room::Scored forged{hal_->room()->state()->roundId(), "Hal", 3, {},
                              {{"Hal", 30, 30, 1}, {"Ivy", 3, 3, 1}, {"Zed", 0, 0, 0}}, {{}, {}, {}}};
    zed.say(forged);
    forged.by = "Zed";
    zed.say(forged);
    QTRY_VERIFY(ivy.ignored(Ignored::badSignature) == unsignedBefore + 1 && ivy.ignored(Ignored::absent) == absentBefore + 1);
    QVERIFY(!said(*hal_, "These standings are not"));
    zed.say(game::room::Presence{"Zed", true});
    zed.say(forged);
    QTRY_VERIFY(said(*hal_, "These standings are not what your words make (score 3, not 30"));
    QTRY_VERIFY(said(*ivy_, "Scored by Zed from 3 results."));
    QVERIFY(!said(*ivy_, "These standings are not"));
}

// Two brokers bridged on the game's topics, as mosquitto spreads clients
// over brokers: broker B, configured with the README's lines, bridges to
// the test's broker A. Ann joins A, Bob B: the chat, a round, its standings
// and a Last Will cross the bridge.
void TestRooms::bridgedBrokers()
{
    const QString dir = home_.path(), state = qEnvironmentVariable("GOLEXORB_MQTT_STATE");
    QProcess broker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_LIBRARY_PATH", brokerLibraries());
    broker.setProcessEnvironment(env);
    broker.setProcessChannelMode(QProcess::MergedChannels);
    int port = 0;
    QByteArray log;
    for (int tried = 0; tried < 10 && !port; ++tried) {
        const int p = 30000 + int((QCoreApplication::applicationPid() * 7 + tried * 131) % 9000);
        QFile conf(dir + "/bridge.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n"
                                  "connection to-a\naddress 127.0.0.1:%2\ntopic golexorb/# both 1\n")
                       .arg(p).arg(address_.port).toUtf8());
        conf.close();
        broker.start(brokerProgram(), {"-c", conf.fileName()});
        QVERIFY(broker.waitForStarted());
        log.clear();
        QTRY_VERIFY((log += broker.readAllStandardOutput()).contains(" running") || broker.state() != QProcess::Running);
        if (broker.state() == QProcess::Running)
            port = p;
        else
            broker.waitForFinished();
    }
    QVERIFY2(port, log.constData());
    const auto stopBroker = qScopeGuard([&] {
        broker.terminate();
        broker.waitForFinished();
    });
    game::room::Address onA = address_, onB = address_;
    onA.room = onB.room = "span";
    onB.port = port;

    const auto player = [](const game::room::Address& at, const QString& name) {
        auto w = std::make_unique<MainFrm>();
        w->Form_Load();
        w->show();
        QString why;
        if (!w->room()->join({at, name, {}}, &why))
            qWarning() << why;
        return w;
    };
    const auto ann = player(onA, "Ann");
    QTRY_VERIFY(said(*ann, "You joined room span"));
    const auto bob = player(onB, "Bob");
    // Ann's "here", kept on A, reaches Bob through the bridge, and Bob's
    // Ann, whenever the bridge comes up.
    QTRY_VERIFY_WITH_TIMEOUT(bob->room()->state()->playersHere() == std::vector<std::string>{"Ann"}
                                 && ann->room()->state()->playersHere() == std::vector<std::string>{"Bob"},
                             20000);
    auto* box = bob->findChild<QLineEdit*>("sendtxt");
    box->setText("across");
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(said(*ann, "Bob: across"));

    startRoundBy(*bob, {ann.get(), bob.get()});
    word(*ann, {0, 1, 2});       // CAT, shared
    word(*bob, {0, 1, 2});       // CAT, shared
    word(*bob, {4, 5, 6});       // DOG
    ann->endbtn_Click();
    bob->endbtn_Click();
    // Ann, on A, scores Bob's results from B; the standings go back over the bridge.
    QTRY_VERIFY_WITH_TIMEOUT(said(*bob, "Scored by Ann from 2 results."), 15000);
    QVERIFY2(said(*bob, "1. Bob: score 6, room score 3, 1 word only Bob found"), qPrintable(chat(*bob).join(QChar(10))));
    QVERIFY(said(*ann, "2. Ann: score 3, room score 0, 0 words only Ann found"));

    // Kim, a program of its own on B, killed: B sends its will, and A has it.
    QTemporaryDir kimHome;
    QProcess kim;
    QProcessEnvironment kimEnv = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"HOME", "TMPDIR"})
        kimEnv.insert(v, kimHome.path());
    kimEnv.insert("XDG_CONFIG_HOME", kimHome.path() + "/config");
    kimEnv.insert("XDG_DATA_HOME", kimHome.path() + "/data");
    kim.setProcessEnvironment(kimEnv);
    kim.start(GOLEXORB_GAME, {"-platform", "offscreen", "--join", QString::fromStdString(onB.text()), "--name", "Kim"});
    QVERIFY(kim.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(said(*ann, "Kim joined the room."), 15000);
    ::kill(pid_t(kim.processId()), SIGKILL);
    QVERIFY(kim.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(said(*ann, "Kim left the room."), 10000);
    ann->close();
    bob->close();
}

void TestRooms::hostingPlantsNothing()
{
    QTemporaryDir runtime, tmp, victim;
    const QString name = QStringLiteral("golexorb-broker-%1").arg(QCoreApplication::applicationPid());
    const QByteArray fifo = (tmp.filePath(name) + "/mosquitto.conf").toLocal8Bit();
    QFile precious(victim.filePath("precious"));
    QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("mine\n") == 5);
    precious.close();
    QVERIFY(::chmod(qPrintable(victim.path()), 0755) == 0 && QFile::link(precious.fileName(), victim.filePath("mosquitto.conf"))
            && QFile::link(victim.path(), runtime.filePath(name)) && QDir(tmp.path()).mkdir(name)
            && ::mkfifo(fifo.constData(), 0666) == 0);
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK); // so that a writer would not wait
    const QByteArray runtimeWas = qgetenv("XDG_RUNTIME_DIR"), tmpWas = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtimeWas);
        qputenv("TMPDIR", tmpWas);
        ::close(reader);
    });
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    const auto listing = [&] {
        QStringList all;
        for (const QString& d : {runtime.path(), tmp.path(), tmp.filePath(name), victim.path()})
            all += QDir(d).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        return all;
    };
    const QStringList before = listing();
    golexorb::HostedBroker host;
    host.setProgram(brokerProgram(), {brokerLibraries()});
    QString why;
    QVERIFY2(host.start(30000 + int(QCoreApplication::applicationPid() % 10000), &why, true) > 0, qPrintable(why));
    host.stop();
    QCOMPARE(listing(), before);
    QCOMPARE(int(QFileInfo(victim.path()).permissions() & QFile::ExeOther), int(QFile::ExeOther));
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("mine\n"));
    char byte;
    QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
}

// A game that hosts and is killed takes its broker along: nothing is left
// listening on the network.
void TestRooms::killedHostTakesBrokerAlong()
{
    QProcess host;
    host.start(QCoreApplication::applicationFilePath(), {"--host-and-wait"});
    QVERIFY(host.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(host.canReadLine() || host.state() != QProcess::Running, 10000);
    const QList<QByteArray> said = host.readLine().trimmed().split(' ');
    QVERIFY2(said.size() == 2 && said[0].toInt() > 0, said.join(' ').constData());
    const qint64 broker = said[1].toLongLong();
    const auto cleanUp = qScopeGuard([broker] {
        if (!processGone(broker))
            ::kill(pid_t(broker), SIGKILL);
    });
    QVERIFY(!processGone(broker));
    ::kill(pid_t(host.processId()), SIGKILL);
    QVERIFY(host.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(broker), 5000);
}

// A broker that speaks only TLS, with a certificate of its own making, and
// asks for a password: the game refuses it until OpenSSL is told to trust
// that certificate (SSL_CERT_FILE, as for any OpenSSL program), then joins,
// with the password in the address too; and, the broker setting no limit
// of its own on a message's size, a huge one never reaches the game.
void TestRooms::overTlsWithPassword()
{
    if (QStandardPaths::findExecutable("openssl").isEmpty())
        QSKIP("no openssl tool to make certificates with (Debian package openssl)");
    const QString dir = home_.path(), state = qEnvironmentVariable("GOLEXORB_MQTT_STATE");
    QCOMPARE(QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                           "-nodes", "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem", "-days", "2",
                                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
             0);
    QCOMPARE(QProcess::execute(state + "/root/usr/bin/mosquitto_passwd", {"-c", "-b", dir + "/passwd", "flo", "s3cret"}), 0);
    const int port = 40000 + int(QCoreApplication::applicationPid() % 20000);
    const passwd* account = getpwuid(getuid()); // as root it would turn "nobody" and read none of its files
    QFile conf(dir + "/tls.conf");
    QVERIFY(account && conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("listener %1 127.0.0.1\ncertfile %2/cert.pem\nkeyfile %2/key.pem\nallow_anonymous false\n"
                              "password_file %2/passwd\nuser %3\n")
                   .arg(port).arg(dir, QString::fromLocal8Bit(account->pw_name)).toUtf8());
    conf.close();
    QProcess broker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QFile libs(state + "/libs");
    QVERIFY(libs.open(QIODevice::ReadOnly));
    env.insert("LD_LIBRARY_PATH", QString::fromUtf8(libs.readAll()).trimmed());
    broker.setProcessEnvironment(env);
    broker.setProcessChannelMode(QProcess::MergedChannels);
    broker.start(state + "/root/usr/sbin/mosquitto", {"-c", conf.fileName()});
    QVERIFY(broker.waitForStarted());
    QByteArray log;
    QTRY_VERIFY((log += broker.readAllStandardOutput()).contains(" running") || broker.state() != QProcess::Running);
    QVERIFY2(broker.state() == QProcess::Running, log.constData());

    const auto address = *game::room::parseAddress(QStringLiteral("mqtts://flo@127.0.0.1:%1/den").arg(port).toStdString());
    MainFrm flo;
    flo.Form_Load();
    const auto tryJoin = [&](const char* password, const char* expected) {
        QString why;
        QVERIFY(flo.room()->join({address, "Flo", password}, &why));
        QTRY_VERIFY2_WITH_TIMEOUT(said(flo, expected), qPrintable(chat(flo).join(QChar(10))), 10000);
        flo.room()->leave();
    };
    tryJoin("s3cret", "certificate verify failed");
    qputenv("SSL_CERT_FILE", (dir + "/cert.pem").toLocal8Bit());
    tryJoin("wrong", "the server refused");
    tryJoin("s3cret", "You joined room den");
    // A password typed into the address serves the session, neither shown nor kept.
    const auto withPassword = *game::room::parseAddress(QStringLiteral("mqtts://flo:s3cret@127.0.0.1:%1/den").arg(port).toStdString());
    QString why;
    QVERIFY(flo.room()->join({withPassword, "Flo", {}}, &why));
    QTRY_VERIFY(said(flo, "You joined room den"));
    // This broker has no limit on a message's size: told the game's, it
    // never sends it a huge one.
    Sender zed;
    QVERIFY(zed.start(withPassword));
    QTRY_VERIFY(zed.link.isConnected());
    zed.say(game::room::Presence{"Zed", true});
    QVERIFY(zed.link.publish({game::room::topicBase("den") + "chat",
                              "{\"name\":\"Zed\",\"text\":\"" + std::string(8 << 20, 'x') + "\"}", false, 0}));
    zed.say(game::room::Chat{"Zed", "and a short one"});
    QTRY_VERIFY(said(flo, "Zed (unverified): and a short one"));
    QCOMPARE(flo.room()->state()->ignored(game::room::Ignored::tooBig), 0);
    QVERIFY(!chat(flo).join('\n').contains("s3cret"));
    flo.room()->leave();
    QFile settings(golexorb::playerSettings().fileName());
    QVERIFY(settings.open(QIODevice::ReadOnly) && !settings.readAll().contains("s3cret"));
    qunsetenv("SSL_CERT_FILE");
    broker.terminate();
    QVERIFY(broker.waitForFinished());
}

// As a game that hosts, then is killed (killedHostTakesBrokerAlong): says
// the broker's port and process, and waits.
int hostAndWait()
{
    golexorb::HostedBroker host;
    host.setProgram(brokerProgram(), {brokerLibraries()});
    QString why;
    const int port = host.start(35000 + int(QCoreApplication::applicationPid() % 10000), &why, true);
    if (port == 0) {
        std::printf("0 %s\n", qPrintable(why));
        return 1;
    }
    std::printf("%d %lld\n", port, host.processId());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    golexorb::setupApplication();
    if (argc == 2 && qstrcmp(argv[1], "--host-and-wait") == 0)
        return hostAndWait();
    TestRooms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rooms.moc"
