/*
 * Defines an empty struct and includes only the standard string header.
 */
#pragma once
#include <string>

struct Low {};
