#pragma once
#include <cstdint>

namespace VexoEngine20 {

// The kinds of stadium food; the appeal of each changes with the season's trends. The values are
// saved: never renumber them.
enum class FoodCategory : int32_t {
    Burger = 0,
    HotDogs = 1,
    Candies = 2,
    IceCreams = 3,
    Tacos = 4,
    Sushis = 5,
    Cookies = 6,
    Sandwiches = 7,
    Pizzas = 8,
    Healthy = 9,
    Fancy = 10,
    Pastas = 11,
    Misc = 12,
};
constexpr int32_t FOOD_CATEGORY_COUNT = 13;
// Trends and a chef's specialty are drawn among the first eleven (never pastas or misc).
constexpr int32_t DRAWN_FOOD_CATEGORY_MAX = 10;

// What chefs and meals are made of. The values are saved: never renumber them.
enum class FoodIngredient : int32_t {
    Meat = 0,
    Tofu = 1,
    Salmon = 2,
    Fish = 3,
    Lemon = 4,
    Fruit = 5,
    Salad = 6,
    Vegetables = 7,
    Tomato = 8,
    Bread = 9,
    Chocolate = 10,
    Rice = 11,
    Pastas = 12,
    Pastry = 13,
    Corn = 14,
    Turkey = 15,
    Ham = 16,
    Sausage = 17,
    Beef = 18,
    Egg = 19,
    Pretzel = 20,
    Pork = 21,
    Beans = 22,
    Pancakes = 23,
    Crab = 24,
    Caramel = 25,
    Quiche = 26,
    Bacon = 27,
    Potatoes = 28,
    Broccoli = 29,
    Cheese = 30,
    Chicken = 31,
    Dough = 32,
    Marshmallow = 33,
};
constexpr int32_t FOOD_INGREDIENT_COUNT = 34;

// The enum name ("Salmon"); empty for a value outside the enumeration.
const char* FoodIngredientName(FoodIngredient ingredient);

} // namespace VexoEngine20
