#pragma once
// Numbers written the way JavaScript writes them: the shortest digits that
// read back as the same double, whole numbers without a point, and exponent
// form below 1e-6 and from 1e21 ("1e+21", "1e-7", "1.23e-18").

#include <string>

namespace marzipod {

void appendJsNumber(std::string& out, double value);
std::string jsNumber(double value);

}  // namespace marzipod
