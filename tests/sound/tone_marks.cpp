// Reads a recording of Morse and tells how long each tone and each silence between two tones was.
//
//   krttonemarks RECORDING RATE HERTZ DIT_MS MARK_DITS... / SPACE_DITS...
//
// The recording is raw 16-bit mono at RATE samples a second. Each tone and silence is put with the
// nearest of the lengths given, in dits. It prints the text read from the tones, where the Morse
// starts and ends, and the figures for each length; the exit status is 0 when all are within 2 ms.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "support/morse_decoder.h"

namespace krt {
namespace {

constexpr double kTolerance = 2;          // Milliseconds.
constexpr double kElementTolerance = 20;  // Farther off, a tone is not part of the Morse.
constexpr double kWindowSeconds = 0.01;

struct Recording {
  std::vector<std::int16_t> samples;
  double rate;
};

std::vector<std::int16_t> ReadSamples(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<std::uint8_t>(bytes[2 * i]);
    const auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(low | high << 8);
  }
  return samples;
}

// The level of the tone's own pitch, over a window of whole periods centred on each sample. A
// centred window moves both edges of a tone alike, so lengths come out true.
std::vector<double> Level(const Recording& recording, double hertz) {
  const double periods = std::max(1.0, std::round(hertz * kWindowSeconds));
  const auto window = static_cast<std::size_t>(std::lround(periods * recording.rate / hertz));
  const std::size_t count = recording.samples.size();
  std::vector<double> in_phase(count + 1);
  std::vector<double> quadrature(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / recording.rate;
    in_phase[i + 1] = in_phase[i] + recording.samples[i] * std::cos(angle);
    quadrature[i + 1] = quadrature[i] + recording.samples[i] * std::sin(angle);
  }
  std::vector<double> level(count);
  for (std::size_t i = window / 2; i + window - window / 2 <= count; ++i) {
    const std::size_t from = i - window / 2;
    const double a = in_phase[from + window] - in_phase[from];
    const double b = quadrature[from + window] - quadrature[from];
    level[i] = 2 * std::hypot(a, b) / static_cast<double>(window);
  }
  return level;
}

// Where the level crosses half its peak, each edge placed between two samples.
std::vector<Mark> Marks(const Recording& recording, const std::vector<double>& level) {
  const double half = *std::max_element(level.begin(), level.end()) / 2;
  const auto at = [&](std::size_t i) {
    const double fraction = (half - level[i - 1]) / (level[i] - level[i - 1]);
    const double seconds = (static_cast<double>(i) - 1 + fraction) / recording.rate;
    return Instant(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
  };
  std::vector<Mark> marks;
  for (std::size_t i = 1; i < level.size(); ++i) {
    if (level[i - 1] < half && level[i] >= half) marks.push_back({at(i), kNever});
    if (level[i - 1] >= half && level[i] < half && !marks.empty()) marks.back().end = at(i);
  }
  if (!marks.empty() && marks.back().end == kNever) marks.pop_back();
  return marks;
}

struct Figures {
  int count = 0;
  double shortest = 1e9;
  double longest = 0;
  double sum = 0;
};

class Lengths {
 public:
  Lengths(const char* name, const std::vector<double>& expected) : name_(name) {
    for (const double length : expected) figures_[length];
  }

  void Add(Duration measured) {
    const double ms = measured / 1.0ms;
    const auto nearest = std::min_element(figures_.begin(), figures_.end(), [&](auto& a, auto& b) {
      return std::abs(a.first - ms) < std::abs(b.first - ms);
    });
    Figures& figures = nearest->second;
    ++figures.count;
    figures.shortest = std::min(figures.shortest, ms);
    figures.longest = std::max(figures.longest, ms);
    figures.sum += ms;
  }

  // False when one is off by more than the tolerance.
  bool Print() const {
    bool within = true;
    for (const auto& [length, figures] : figures_) {
      if (figures.count == 0) continue;
      const double worst =
          std::max(std::abs(figures.shortest - length), std::abs(figures.longest - length));
      within = within && worst <= kTolerance;
      std::printf("%-7s %9.3f ms: %4d, mean %9.3f, from %9.3f to %9.3f, worst %+6.3f%s\n", name_,
                  length, figures.count, figures.sum / figures.count, figures.shortest,
                  figures.longest, worst, worst <= kTolerance ? "" : "  OFF");
    }
    return within;
  }

 private:
  const char* name_;
  std::map<double, Figures> figures_;
};

// The lengths given after the recording's name, in milliseconds: the tones', then the silences'.
std::pair<std::vector<double>, std::vector<double>> ExpectedLengths(std::span<char*> words,
                                                                    double dit) {
  std::pair<std::vector<double>, std::vector<double>> lengths;
  std::vector<double>* list = &lengths.first;
  for (const char* word : words) {
    if (std::string(word) == "/") {
      list = &lengths.second;
    } else {
      list->push_back(std::atof(word) * dit);
    }
  }
  return lengths;
}

// The program's other tones of the same pitch, before and after the Morse, are left out.
std::vector<Mark> MorseOnly(const std::vector<Mark>& marks, const std::vector<double>& lengths) {
  const auto is_element = [&](const Mark& mark) {
    const double ms = (mark.end - mark.start) / 1.0ms;
    return std::any_of(lengths.begin(), lengths.end(),
                       [&](double length) { return std::abs(ms - length) <= kElementTolerance; });
  };
  const auto first = std::find_if(marks.begin(), marks.end(), is_element);
  const auto last = std::find_if(marks.rbegin(), marks.rend(), is_element).base();
  return first < last ? std::vector<Mark>(first, last) : std::vector<Mark>();
}

double Seconds(Instant moment) {
  return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

int Measure(int count, char** arguments) {
  if (count < 7) {
    std::fprintf(stderr, "usage: %s RECORDING RATE HERTZ DIT_MS MARK_DITS... / SPACE_DITS...\n",
                 arguments[0]);
    return 2;
  }
  const Recording recording{ReadSamples(arguments[1]), std::atof(arguments[2])};
  const double dit = std::atof(arguments[4]);
  const auto [mark_lengths, space_lengths] =
      ExpectedLengths(std::span(arguments + 5, count - 5), dit);
  const std::vector<Mark> marks =
      MorseOnly(Marks(recording, Level(recording, std::atof(arguments[3]))), mark_lengths);
  if (marks.empty()) {
    std::printf("no Morse heard\n");
    return 1;
  }

  Lengths tones("tone", mark_lengths);
  Lengths silences("silence", space_lengths);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    tones.Add(marks[i].end - marks[i].start);
    if (i > 0) silences.Add(marks[i].start - marks[i - 1].end);
  }
  std::printf("heard: %s\n", DecodeMorse(marks, std::chrono::round<Duration>(dit * 1.0ms)).c_str());
  std::printf("Morse from %.3f to %.3f s\n", Seconds(marks.front().start),
              Seconds(marks.back().end));
  const bool tones_within = tones.Print();
  const bool silences_within = silences.Print();
  return tones_within && silences_within ? 0 : 1;
}

}  // namespace
}  // namespace krt

int main(int count, char** arguments) { return krt::Measure(count, arguments); }
