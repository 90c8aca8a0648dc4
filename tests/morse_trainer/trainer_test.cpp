#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "contest/callsign_check.h"
#include "morse_trainer/morse_main_menu.h"
#include "morse_trainer/practice_data.h"
#include "morse_trainer/tone_settings.h"
#include "support/morse_decoder.h"
#include "support/station_machine.h"
#include "text/morse_table.h"
#include "widgets/key_wait.h"

namespace krt {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The draws are seeded from the virtual clock, so they are the same in every run; the tests still
// learn them as an operator does, by ear or from the screen.
class MorseTrainer : public testing::Test, protected StationMachine {
 protected:
  static constexpr Duration kDit = 43'956us;
  // The widest letter spacing at the longest unit: a letter gap of 36 ticks, about two seconds.
  static constexpr const char* kWideSpacing = " 700  6    150 ";

  MorseTrainer() {
    SetStation(station_record::kSoundLength, u"0");
    disk.Put("MENSAJES", DataFile("MENSAJES"));
    disk.Put("datmorse", " 700  1    80  ");  // No other tone has this pitch but one of the praise.
  }

  void Open(Key exercise) {
    Launch(MorseStartup);
    Type(u"José\r\r");
    sound.entries.clear();
    Press(exercise);
  }

  // The Morse since the last call, or since the last praise or curse.
  Text Heard() {
    std::vector<Mark> marks;
    for (const auto& [tone, start, queued] : std::exchange(sound.entries, {})) {
      if (tone.hertz == 700) marks.push_back({start, start + tone.Length()});
      if (tone.hertz == 100 || tone.hertz == 50) marks.clear();
    }
    return Decode(DecodeMorse(marks, kDit));
  }

  // Lets time pass until the text comes, or goes.
  void WaitFor(std::string_view text, bool shown = true) {
    for (int i = 0; i < 6000 && Shows(text) != shown; ++i) Wait(10ms);
    ASSERT_EQ(Shows(text), shown) << text << '\n' << Picture();
  }

  // The sign of the next question of a reception drill, once the verdict on the last has gone.
  Text NextSign() {
    sound.entries.clear();
    WaitFor("------->>", false);
    WaitFor("bien, bien", false);
    return Heard();
  }

  void KeyPatternOf(TextView text) {
    for (const Character c : text) {
      for (const Character element : MorseTable(c))
        Press(element == u'.' ? Key::kLeft : Key::kRight);
    }
  }

  // Each sound since the last look followed the one before without a gap, and was queued while
  // that one still played, as it must be to follow it without a gap on a real device too.
  void ExpectGapless() const {
    for (std::size_t i = 1; i < sound.entries.size(); ++i) {
      const RecordedSound::Entry& before = sound.entries[i - 1];
      const RecordedSound::Entry& entry = sound.entries[i];
      ASSERT_EQ(entry.start - before.start, before.tone.Length()) << i;
      ASSERT_GT(entry.start - entry.queued, 0s) << i;
    }
  }

  // When all that has been sounded so far will have been heard.
  Instant SilentAt() const {
    Instant end;
    for (const auto& entry : sound.entries) end = std::max(end, entry.start + entry.tone.Length());
    return end;
  }

  Text ShownAt(Position at, int width) const { return Trim(FromUtf8(TextAt(at, width)).value()); }
  bool IsAtMenu() const { return Shows("F12  visualiza abreviaturas"); }
};

TEST_F(MorseTrainer, TheDeliveredPracticeDataKeepsItsPromises) {
  const PracticeData data = PracticeDataLoader(files, u"ANA");
  EXPECT_TRUE(data.is_complete);
  EXPECT_TRUE(data.messages[3].text.ends_with(u" AR"));
  EXPECT_TRUE(data.messages[8].text.ends_with(u" KN"));
  EXPECT_NE(data.messages[13].text.find(u"REDOPLA"), Text::npos);
  EXPECT_THAT((std::array{data.abbreviations[27].text, data.abbreviations[35].text,
                          data.abbreviations[40].text}),
              ElementsAre(u"AR", u"SK", u"KN"));

  std::set<Text> texts;
  for (const PracticeTable& table : {data.messages, data.abbreviations, data.stations}) {
    for (const PracticeItem& item : table) {
      texts.insert(item.text);
      for (const Character c : item.text)
        EXPECT_TRUE(c == u' ' || !MorseTable(c).empty()) << ToUtf8(item.text);
    }
  }
  EXPECT_EQ(texts.size(), 1U + 26 + 63 + 237);
  for (const PracticeItem& station : std::span(data.stations).subspan(1)) {
    const CallsignVerdict verdict = CallsignCheck(station.text, kLoggerCallsignRules);
    EXPECT_TRUE(verdict.area != kNoArea && verdict.warning_text.empty()) << ToUtf8(station.text);
  }

  // Loading cuts what is too long for the screen, so the lengths are read from the file itself:
  // a message to a line, then an abbreviation and its meaning.
  const std::vector<Text> lines = TextFileLines(DataFile("MENSAJES"));
  for (int i = 0; i < 26 + 63; ++i) {
    Text line = lines.at(i);
    std::erase(line, u'"');
    const bool is_message = i < 26;
    EXPECT_LE(Length(line), is_message ? 58 : 43 + 1) << ToUtf8(line);
    EXPECT_LE(is_message ? 0 : line.find(u','), 5U) << ToUtf8(line);
    EXPECT_EQ(line.find(u"  "), Text::npos) << ToUtf8(line);
  }
}

TEST_F(MorseTrainer, TheFirstNameIsAskedForAndPutInPlainCapitals) {
  const std::pair<TextView, const char*> cases[] = {
      {u"\r ", "JUAN"},
      {u"no\r", "EL GIL"},
      {u"Maximiliano\rSI\r\r si\rIñaki José\r", "INAKI JOSE"}};
  for (const auto& [keys, name] : cases) {
    Launch(MorseStartup);
    Type(keys);
    Type(u"\r\033");
    EXPECT_TRUE(Shows("un segundo, " + std::string(name) + " ya estamos...")) << Picture();
    EXPECT_EQ(successor(), Program::kMenu);
  }
}

TEST_F(MorseTrainer, TheMenuGoesByKeyCodesAndWraps) {
  Launch(MorseStartup);
  Type(u"José\r\r");
  const auto highlighted = [&](int row) { return ColourAt({row, 9}) == kBrightWhite; };
  EXPECT_TRUE(highlighted(7));
  Press(Key::kUp);
  EXPECT_TRUE(highlighted(20) && !highlighted(7));
  Type(u"PP");  // "P" has the code of Down, and goes round too.
  EXPECT_TRUE(highlighted(8) && !highlighted(20));
  Type(u"x");
  EXPECT_TRUE(Buzzed());
  Press(Key::kEnter);
  EXPECT_TRUE(Shows("ESCUCHANDO LETRAS"));
  Type(u"\033");
  Type(u"B");  // The code of F8.
  EXPECT_TRUE(Shows("Haciendo Escuchas o Ablande de Oído"));
  Type(u"\033");

  Press(Key::kDown);
  EXPECT_TRUE(highlighted(8));
  Wait(52s);
  EXPECT_TRUE(Shows("que pasa ????"));
  Type(u" ");
  Wait(2s);
  EXPECT_TRUE(IsAtMenu());
  EXPECT_TRUE(highlighted(7));
}

TEST_F(MorseTrainer, EachMenuLineSlidesInToASweepFromOneEnd) {
  SetStation(station_record::kSoundLength, u"2");
  Launch(MorseStartup);
  Type(u"José\r");
  sound.entries.clear();
  Type(u"\r");
  std::vector<Tone> sweeps;
  for (const auto& entry : sound.entries) {
    if (entry.tone.hertz >= 660 && entry.tone.hertz <= 2640) sweeps.push_back(entry.tone);
  }
  constexpr int kLine = 67;
  ASSERT_EQ(sweeps.size(), 15U * kLine);
  std::set<double> first_tones;
  for (std::size_t line = 0; line < sweeps.size(); line += kLine) {
    const bool falling = sweeps[line].hertz == 1980;
    first_tones.insert(sweeps[line].hertz);
    for (int k = 1; k <= kLine; ++k) {
      const double hertz = falling ? 2000 - 20 * k : 1300 + 20 * k;
      ASSERT_EQ(sweeps[line + k - 1], (Tone{hertz, 2 * 50 / hertz})) << line << ' ' << k;
    }
  }
  EXPECT_THAT(first_tones, ElementsAre(1320, 1980));
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, LearnModeSoundsWhatIsTyped) {
  Open(Key::kF2);
  Type(u"A");
  const Tone gap = Silence(0.8);
  EXPECT_THAT(TakeTones(), ElementsAre(Tone{700, 0.8}, gap, Tone{700, 3.2}, gap, Silence(3.2)));
  Type(u"*\\BCDEF(");
  EXPECT_EQ(TextAt({12, 50}, 13), "(      -.--.-");
  EXPECT_EQ(ShownAt({13, 50}, 13), u"");
  EXPECT_EQ(ColourAt(kTitleClock), kYellow);  // The clock is written in the colour last used.
  Type(u"a");
  EXPECT_EQ(TextAt({16, 23}, 14), "JOSE, creo que");
  Type(u" ");
  Wait(1s);
  EXPECT_EQ(ColourAt(kTitleClock), kCyan);
  Wait(30s);
  Type(u"*");  // Which does not put the idle screen off.
  Wait(22s);
  EXPECT_TRUE(Shows("que pasa ????"));
  Type(u" ");
  Wait(2s);
  EXPECT_TRUE(Shows("ESCUCHANDO LETRAS"));

  Type(u"a");
  Wait(42s);
  Type(u" ");
  Wait(2s);
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, TheSignDrillRepeatsMissesAndGrades) {
  Open(Key::kF4);
  Type(u"\r");
  const Text first = Heard();
  Type(u"#");
  EXPECT_EQ(ShownAt({18, 37}, 1), first);
  EXPECT_EQ(NextSign(), first);
  WaitFor("se paso el tiempo");
  EXPECT_EQ(TextAt({16, 15}, 14), "va otra vez...");
  for (int i = 0; i < 7; ++i) Type(NextSign());
  NextSign();
  EXPECT_EQ(TextAt({18, 55}, 6), "  78 %");

  Type(u"\033");
  EXPECT_TRUE(Shows("va la estadística"));
  Type(u" ");
  const bool on_first_page = Shows(ToUtf8(first) + "    1    1    1");
  Type(u" ");
  EXPECT_TRUE(on_first_page || Shows(ToUtf8(first) + "    1    1    1"));
  Type(u" ");
  EXPECT_TRUE(Shows("JOSE, MONSTRUO, no se puede creer, más del 70%"));
  Type(u" ");
  EXPECT_TRUE(IsAtMenu());
}

// The letters alone and all the signs are one drill, with one sign: what is missed in one is asked
// first in the other, except a digit or a sign, which has no place among the letters.
TEST_F(MorseTrainer, ASignMissedInOneReceptionDrillIsAskedFirstInTheOther) {
  struct Case {
    Key missed_in, asked_in;
    bool is_letter;
  };
  const Case cases[] = {
      {Key::kF3, Key::kF4, true},
      {Key::kF4, Key::kF3, true},
      {Key::kF4, Key::kF3, false},
  };
  for (const Case& c : cases) {
    Open(c.missed_in);
    Type(u"\r");
    Text missed = Heard();
    for (int i = 0; i < 20 && IsCapital(CharacterAt(missed, 1)) != c.is_letter; ++i) {
      Type(missed);
      missed = NextSign();
    }
    ASSERT_EQ(Length(missed), 1) << ToUtf8(missed);
    ASSERT_EQ(IsCapital(missed.front()), c.is_letter);
    Type(u"#");
    Wait(600ms);  // Past the keys dropped after the verdict: ESC is read as the pause begins.
    Type(u"\033");
    for (int i = 0; i < 3 && !IsAtMenu(); ++i) Type(u" ");
    sound.entries.clear();
    Press(c.asked_in);
    Type(u"\r");
    const Text asked = Heard();
    EXPECT_TRUE(IsCapital(CharacterAt(asked, 1))) << ToUtf8(asked);
    EXPECT_EQ(asked == missed, c.is_letter) << ToUtf8(missed) << " then " << ToUtf8(asked);
  }
}

TEST_F(MorseTrainer, TheLetterDrillLeftAtOnceHasNoStatistics) {
  Open(Key::kF3);
  EXPECT_FALSE(Shows("LETRAS NUMEROS Y SIGNOS"));
  Type(u"\033");
  EXPECT_TRUE(Shows("JOSE VAAGOOOOOOOOO !!!"));
  EXPECT_TRUE(Shows("para vos ni estadística ..!!"));
  EXPECT_FALSE(Shows("respondistes a todas"));
  EXPECT_EQ(TextAt({20, 47}, 15), " pres. <enter> ");
  Type(u" ");
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, MessagesAreTypedWithoutTheirBlanks) {
  disk.Put("MENSAJES", "");  // Which leaves the two messages with the name in them.
  Open(Key::kSpace);
  Press(Key::kF6);
  std::set<Text> copied;
  while (copied.size() < 2) {
    Text message = Heard();
    copied.insert(message);
    std::erase(message, u' ');
    Type(message);
    ASSERT_TRUE(Shows("bien, bien, bien")) << Picture();
    sound.entries.clear();
    Type(u"\r");
    if (Shows("JOSE, <CL> O <SK>")) Type(u" ");
  }
  EXPECT_THAT(copied, ElementsAre(u"... JOSE = RISAS, HIHIHIHI ESE SOS VOS",
                                  u"Y YA LO VE, Y YA LO VE, ES JOSE Y SU VALET....."));

  WaitFor("la traducción fue escrita");  // Unanswered.
  TypeAhead(u" E");                      // And wrong while it sounds, which stops it.
  sound.entries.clear();
  Wait(1ms);
  EXPECT_TRUE(Shows("el mensaje es:"));
  EXPECT_LT(sound.entries.size(), 6U);
}

TEST_F(MorseTrainer, AbbreviationsAreJudgedExplainedAndRepeated) {
  Bytes only_ar(26 + 2 * 26, '\n');
  disk.Put("MENSAJES", only_ar + "AR,\"fin, por ahora\"\n");
  Open(Key::kSpace);
  Press(Key::kF5);
  EXPECT_EQ(Heard(), u"#");  // Run together, as no sign of the table.
  Type(u"\rAR");
  EXPECT_TRUE(Shows("AR   ===> BIEN, Monstruo telúrico !!!"));
  EXPECT_TRUE(Shows("AR ==> significa: fin, por ahora"));
  WaitFor("se paso el tiempo");
  WaitFor("vamos por otra");
  TypeAhead(u" ARX");  // A key past the end.
  Wait(1ms);
  EXPECT_TRUE(Shows("#@!!!@#$%^&*&^%$#@!"));
}

TEST_F(MorseTrainer, AnExerciseWithNothingToDrawSaysSo) {
  disk.Erase("MENSAJES");
  Launch(MorseStartup);
  Type(u"Ana\r\r");
  EXPECT_TRUE(Shows("MENSAJES falta"));
  for (const Key key : {Key::kF5, Key::kF9, Key::kF12, KeyOf(u'1')}) {
    Type(u" ");
    Press(key);
    EXPECT_TRUE(Shows("No hay nada para practicar"));
  }
}

TEST_F(MorseTrainer, TheAbbreviationListHasSixPages) {
  Open(Key::kF12);
  EXPECT_EQ(TextAt({7, 12}, 31), "QRA   ==> nombre de la estación");
  Type(u"     ");
  EXPECT_EQ(ShownAt({14, 12}, 50), u"B4    ==> antes");
  EXPECT_EQ(ShownAt({15, 12}, 50), u"");
  Type(u" ");
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, TheContestExchangeCanBeCorrected) {
  Open(KeyOf(u'1'));
  Type(u" ");
  sound.entries.clear();
  Type(u" ");
  ExpectGapless();  // To the end of KN.
  const std::string call = ToUtf8(Heard());
  EXPECT_THAT(call,
              MatchesRegex("LU1ZZV DE( [A-Z0-9]+){3} UR RST [0-9]{3} [0-9N]{3}( [0-9]{3}){2}\\*"));
  std::istringstream stream(call);
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  Type(u"\b#");
  EXPECT_EQ(ColourAt({17, 28}), kRed);
  Press(Key::kLeft);
  Type(Decode(words[2] + ' ' + words[7] + words[9]));
  EXPECT_TRUE(Shows("bien, bien, bien"));
  EXPECT_EQ(TextAt({18, 23}, 3), words[7]);

  Type(u"\r");
  WaitFor("el mensaje es:");
  WaitFor("vamos por otra");
  Type(u"\033");
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, AKeyPastTheWholeExchangeEndsTheSoundingAndJudges) {
  const TimeOfDay start = clock.Time();
  Open(KeyOf(u'1'));
  Type(u"  ");
  std::istringstream stream(ToUtf8(Heard()));
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  ASSERT_GE(words.size(), 10U);

  // The same draws again, with the answer typed ahead of the call.
  clock.SetTime(start);
  Open(KeyOf(u'1'));
  Type(u" ");
  TypeAhead(u" " + Decode(words[2] + words[7] + words[9]) + u"X");
  WaitFor("bien, bien, bien");
  EXPECT_EQ(TextAt({15, 10}, 4), "##  ");  // Still in the first callsign.
  EXPECT_EQ(ColourAt({16, 10}), kYellow);  // The colour of what was typed last.
}

TEST_F(MorseTrainer, TheSameStationTwiceIsNoticed) {
  disk.Put("MENSAJES", Bytes(26 + 2 * 63, '\n') + "LU1AA,001\n");
  Open(Key::kSpace);  // For the box that tells what is missing.
  Press(KeyOf(u'1'));
  Type(u"  ");
  Wait(5s);  // Nothing typed.
  EXPECT_TRUE(Shows("el mensaje es:"));
  EXPECT_FALSE(Shows("ESTACION YA CONTACTADA"));
  WaitFor("vamos por otra");

  sound.entries.clear();
  Type(u"\r");
  const std::string call = ToUtf8(Heard());
  ASSERT_THAT(call, MatchesRegex("LU1ZZV DE( LU1AA){3} UR RST [0-9]{3} [0-9N]{3} 001 001\\*"));
  Type(u"LU1AA" + FromUtf8(call.substr(call.find("RST ") + 4, 3)).value() + u"001");
  EXPECT_TRUE(Shows("bien, bien, bien"));
  EXPECT_TRUE(Shows("ESTACION YA CONTACTADA ANTERIORMENTE"));
}

TEST_F(MorseTrainer, AnAbbreviationLeftUnsentIsAskedAgain) {
  Open(Key::kF9);
  const Text abbreviation = FirstWord(ShownAt({16, 22}, 6));
  Wait(5s);
  EXPECT_TRUE(Shows("se paso el tiempo !!!!!!"));
  Text pattern;
  for (const Character c : abbreviation) pattern += MorseTable(c);
  EXPECT_TRUE(Shows("el sonido es  ------->>   " + ToUtf8(pattern))) << Picture();
  WaitFor("se paso el tiempo", false);
  EXPECT_EQ(FirstWord(ShownAt({16, 22}, 6)), abbreviation);
  Type(u"\033");
  EXPECT_TRUE(IsAtMenu());
}

TEST_F(MorseTrainer, SignsAreSentWithTheArrows) {
  Open(Key::kF7);
  for (int i = 0; i < 5; ++i) {
    KeyPatternOf(ShownAt({16, 22}, 1));
    WaitFor("bien, bien", false);
  }
  const Text missed = ShownAt({16, 22}, 1);
  WaitFor("se paso el tiempo");
  WaitFor("se paso el tiempo", false);
  EXPECT_EQ(ShownAt({16, 22}, 1), missed);
  Type(u"\033");
  EXPECT_TRUE(Shows("algunas sin responder"));
  Type(u"   ");
  EXPECT_TRUE(Shows("SUPERANDO el 80%"));
}

TEST_F(MorseTrainer, SixSignsSentRightEndWithTheSignsPageAndTheTopGrade) {
  Open(Key::kF7);
  for (int i = 0; i < 6; ++i) {
    KeyPatternOf(ShownAt({16, 22}, 1));
    WaitFor("bien, bien", false);
  }
  EXPECT_EQ(TextAt({17, 55}, 6), " 100 %");
  Type(u"\033");
  EXPECT_TRUE(Shows("JOSE MONSTRUO !!!!!"));
  EXPECT_TRUE(Shows("No le hicistes asco a ninguna"));
  EXPECT_TRUE(Shows("A no aflojar, va la estad"));
  Type(u" ");
  EXPECT_EQ(TextAt({18, 52}, 1), "?");  // The signs of the first page.
  Type(u" ");
  EXPECT_TRUE(Shows("NRO.  si  no  s/res."));
  Type(u" ");
  EXPECT_TRUE(Shows("MOOONSTRUOOOOOO DE LOS CW"));
}

TEST_F(MorseTrainer, AMarkLeftByAnotherDrillRepeatsNothing) {
  Open(Key::kF7);
  Type(u"x");
  EXPECT_TRUE(Shows("el sonido es"));
  WaitFor("Erradas      1");
  Type(u"\033");
  Press(Key::kF9);
  const Text abbreviation = FirstWord(ShownAt({16, 22}, 6));
  ASSERT_FALSE(abbreviation.empty());

  Type(u"x");
  EXPECT_EQ(FirstWord(ShownAt({16, 22}, 6)), abbreviation);
  sound.entries.clear();
  KeyPatternOf(abbreviation);
  EXPECT_EQ(Heard(), abbreviation);  // The replay after the praise.
}

TEST_F(MorseTrainer, ListeningSoundsWhatItShowsWithoutAGap) {
  Open(Key::kF8);
  Wait(1s);
  sound.entries.clear();
  Type(u"4");
  ExpectGapless();
  EXPECT_THAT(TextAt({16, 10}, 60), MatchesRegex("([VNDB4]{5} ){10}"));
  EXPECT_EQ(Heard(), ShownAt({16, 10}, 60));

  Type(u"\0331");
  Wait(1h);  // Far more than two of every message.
  WaitFor("vamos por otra..");
  Type(u"\033");
  EXPECT_TRUE(Shows("1) mensajes"));
}

TEST_F(MorseTrainer, StoredToneSettingsAreRoundedAndKeptInBounds) {
  struct Case {
    const char* stored;
    int frequency, spacing, unit;
  };
  const Case cases[] = {
      {"", 800, 1, 80},
      {" 99  9    51   ", 800, 6, 51},
      {"5001 x    49   ", 800, 1, 80},
      {"799.52.7  49.5 ", 800, 3, 50},
      {" 100 0.4  150.4", 100, 1, 150},
  };
  for (const Case& c : cases) {
    disk.Put("datmorse", c.stored);
    const ToneSettings settings = LoadToneSettings(files);
    EXPECT_EQ(settings.tone_frequency, c.frequency) << c.stored;
    EXPECT_EQ(settings.letter_spacing, c.spacing) << c.stored;
    EXPECT_EQ(settings.duration_unit, c.unit) << c.stored;
    EXPECT_EQ(disk.Get("datmorse"), c.stored);  // Loading never writes.
  }
  disk.Erase("datmorse");
  EXPECT_EQ(LoadToneSettings(files).duration_unit, 80);
  EXPECT_EQ(disk.Get("datmorse"), "");
}

// More than two seconds have passed when the seconds reading has gone up by three.
TEST_F(MorseTrainer, ListeningPausesMoreThanTwoSecondsBetweenMessages) {
  Open(Key::kF8);
  Type(u"1");
  WaitFor("vamos por otra..");
  const int taken = clock.Time().ClockSeconds();
  Wait(2s);
  EXPECT_TRUE(Shows("vamos por otra.."));
  WaitFor("vamos por otra..", false);
  EXPECT_EQ(clock.Time().ClockSeconds(), taken + 3);
}

// What comes after a sounding waits for its last gap or silence to be heard: the text that shows
// next, or else the next look for a key.
TEST_F(MorseTrainer, WhatFollowsASoundingWaitsUntilItHasBeenHeard) {
  struct Case {
    const char* sounding;
    Key exercise;
    TextView keys;     // Up to the sounding.
    const char* next;  // What shows after it.
  };
  const Case cases[] = {
      {"a learned sign", Key::kF2, u"E", ""},
      {"a sign to receive", Key::kF3, u"\r", ""},
      {"a received sign's replay", Key::kF3, u"\r#", ""},
      {"an abbreviation to receive", Key::kF5, u"", ""},
      {"a received abbreviation's replay", Key::kF5, u"#", ""},
      {"a message to receive", Key::kF6, u"", ""},
      {"a contest call, to its KN", KeyOf(u'1'), u"  ", ""},
      {"the replay of a sign sent", Key::kF7, u"x", "Intentos"},
      {"the replay of an abbreviation sent", Key::kF9, u"x", ""},
      {"a message to listen to", Key::kF8, u"1", ""},
      {"groups to listen to", Key::kF8, u"2", ""},
      {"the duration test", Key::kF10, u"S", ""},
      {"the frequency test", Key::kF11, u"S", ""},
  };
  disk.Put("datmorse", kWideSpacing);
  // An abbreviation that has letter gaps, and a station.
  disk.Put("MENSAJES", Bytes(26, '\n') + "QRA,nombre\n" + Bytes(2 * 62, '\n') + "LU1AA,001\n");
  for (const Case& c : cases) {
    Open(Key::kSpace);  // For the box that tells what is missing.
    Press(c.exercise);
    Type(c.keys);
    WaitFor(c.next);
    EXPECT_GE(clock.Now() - SilentAt(), 0s) << c.sounding;
  }
}

// Each message is heard to the end of its last gap before the prompt, and the pause of more than
// two seconds comes after that.
TEST_F(MorseTrainer, ListenedMessagesComeTheirSoundAndThePauseApart) {
  disk.Put("datmorse", kWideSpacing);
  Open(Key::kF8);
  Type(u"1");
  for (int i = 0; i < 3; ++i) {
    const Instant prompted = clock.Now();
    sound.entries.clear();
    WaitFor("vamos por otra..", false);
    WaitFor("vamos por otra..");
    ASSERT_FALSE(sound.entries.empty());
    EXPECT_EQ(sound.entries.back().tone, Silence(36));  // The message ends in its letter gap.
    const Duration heard = SilentAt() - sound.entries.front().start;
    EXPECT_GE(clock.Now() - prompted, heard + 2s) << i;
  }
}

// With nothing typed, the answer is judged when the window has run more than four seconds from
// the end of the text's last gap.
TEST_F(MorseTrainer, AnAnswerLeftOutIsJudgedAWholeWindowAfterTheText) {
  disk.Put("datmorse", kWideSpacing);
  for (const Key exercise : {Key::kF5, Key::kF6}) {
    Open(exercise);
    const Instant heard = SilentAt();
    sound.entries.clear();
    Wait(6s);
    const auto buzz =
        std::find_if(sound.entries.begin(), sound.entries.end(),
                     [](const auto& entry) { return entry.tone.hertz == kBuzzHertz; });
    ASSERT_NE(buzz, sound.entries.end());
    EXPECT_GT(buzz->start - heard, 4s);
    EXPECT_LT(buzz->start - heard, 5s + 100ms);
  }
}

TEST_F(MorseTrainer, AnyOtherOptionKeyPlaysGroupsOfOneSign) {
  Open(Key::kF8);
  Type(u"x");
  const std::string groups = TextAt({16, 10}, 60);
  EXPECT_TRUE(std::regex_match(groups, std::regex(R"(((.)\2{3} ){12})"))) << groups;
  EXPECT_EQ(groups.find_first_of("(*"), std::string::npos);
  EXPECT_EQ(Heard(), ShownAt({16, 10}, 60));
  Type(u"\033");
  EXPECT_TRUE(Shows("0) con todos iguales"));
}

TEST_F(MorseTrainer, ToneSettingsWrapAndAreSaved) {
  disk.Put("datmorse", " 99   9    52  ");
  Open(Key::kF10);
  EXPECT_EQ(TextAt({14, 50}, 16), "sep. let. =    6");
  Type(u"-27");
  EXPECT_TRUE(Buzzed());
  EXPECT_EQ(TextAt({15, 50}, 16), "duración  =  100");
  Type(u"\033");
  Press(Key::kF11);
  Type(Repeat(u'-', 71) + u"\033");
  EXPECT_EQ(disk.Get("datmorse"), " 5000 2    150 ");
}

TEST_F(MorseTrainer, TheThirdHelpEndsTheSuite) {
  Open(KeyOf(u'0'));
  Type(u"   ");
  EXPECT_TRUE(Shows("JOSE, recordá cuatro categorias"));
  Type(u"       ; ");
  EXPECT_TRUE(Shows("Vers. 2 Febrero 1999"));
  Type(u" \r    \r");
  EXPECT_FALSE(successor());
  Type(u"\r");
  EXPECT_EQ(successor(), Program::kNone);
}

}  // namespace
}  // namespace krt
