#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// A fuzz target is one source file that defines `run`, `seeds` and `mutate`. tools/fuzz builds and runs them all.
namespace fuzz {

using Random = std::minstd_rand;

/// Gives the input to the code under test.
void run(std::string_view input);
/// Sound inputs to start from.
std::vector<std::string> seeds();
/// Changes the input a little, as a rule by one of the two functions below.
void mutate(std::string& input, Random& random);

/// libFuzzer's own mutations, and extreme 32-bit numbers written over the bytes.
void mutateBytes(std::string& input, Random& random);
/// Mostly changes a number, a word or a line, which leaves XML and JSON well-formed. Their parsers come compiled, so
/// no coverage would lead the fuzzer back from a text that they refuse.
void mutateText(std::string& input, Random& random);
/// Only ever changes a number of the text.
void mutateNumber(std::string& input, Random& random);

/// A number at which arithmetic or an allocation tends to go wrong.
int32_t extremeInteger(Random& random);

/// Separates the parts of an input that holds several files.
inline constexpr char kPartEnd = '\f';
std::vector<std::string> split(std::string_view text, char separator);

/// The quoted words of "Classes/STEM.h" and ".cpp", among which are the names of the attributes that they read.
std::vector<std::string> quotedWordsOf(const std::string& stem);

/// Reports a broken promise as a finding.
void require(bool condition, const char* promise);

}  // namespace fuzz
