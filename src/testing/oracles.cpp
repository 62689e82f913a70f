#include "testing/oracles.h"

#include <regex>

std::vector<int> PrimeFactors(long long n) {
  std::vector<int> factors;
  for (long long p = 2; p * p <= n; ++p)
    while (n % p == 0) {
      factors.push_back(static_cast<int>(p));
      n /= p;
    }
  if (n > 1) factors.push_back(static_cast<int>(n));
  return factors;
}

std::vector<long long> Integers(const std::string& text) {
  std::vector<long long> numbers;
  static const std::regex digits("[0-9]+");
  for (std::sregex_iterator it(text.begin(), text.end(), digits), end; it != end; ++it)
    numbers.push_back(std::stoll(it->str()));
  return numbers;
}
