/*
 * Defines the numbers by which progress is kept: items, flags, order buttons and their states. The
 * ReadValue overloads let Settings fill fields of these types straight from a scene. The numeric
 * values matter beyond this header, because SaveFileManager writes a list of enum values as plain
 * ints. Inserting or reordering names would therefore change what an existing list means.
 */
#pragma once

#include "engine/settings.h"

namespace brockwen {

// clang-format off
enum class ItemTypes : int {
  // START and Item001 are both 0, so a value is one less than the number in its name: Item037 is
  // 36. None lies outside the range at -1, which keeps 0 free for a real item.
  None = -1, START = 0,
  Item001 = 0, Item002, Item003, Item004, Item005, Item006, Item007, Item008, Item009, Item010,
  Item011, Item012, Item013, Item014, Item015, Item016, Item017, Item018, Item019, Item020,
  Item021, Item022, Item023, Item024, Item025, Item026, Item027, Item028, Item029, Item030,
  Item031, Item032, Item033, Item034, Item035, Item036, Item037, Item038, Item039, Item040,
  Item041, Item042, Item043, Item044, Item045, Item046, Item047, Item048, Item049, Item050,
  Item051, Item052, Item053, Item054, Item055, Item056, Item057, Item058, Item059, Item060,
  Item061, Item062, Item063, Item064, Item065, Item066, Item067, Item068, Item069, Item070,
  Item071, Item072, Item073, Item074, Item075, Item076, Item077, Item078, Item079, Item080,
  Item081, Item082, Item083, Item084, Item085, Item086, Item087, Item088, Item089, Item090,
  Item091, Item092, Item093, Item094, Item095, Item096, Item097, Item098, Item099, Item100,
  // One past Item100, which is 99; it bounds the range and is no item itself.
  MAX = 100,
};

// Numbered like the items: LogicFlag001 is 0 and LogicFlag100 is 99.
enum class LogicFlags : int {
  None = -1, START = 0,
  LogicFlag001 = 0, LogicFlag002, LogicFlag003, LogicFlag004, LogicFlag005, LogicFlag006, LogicFlag007,
  LogicFlag008, LogicFlag009, LogicFlag010, LogicFlag011, LogicFlag012, LogicFlag013, LogicFlag014,
  LogicFlag015, LogicFlag016, LogicFlag017, LogicFlag018, LogicFlag019, LogicFlag020, LogicFlag021,
  LogicFlag022, LogicFlag023, LogicFlag024, LogicFlag025, LogicFlag026, LogicFlag027, LogicFlag028,
  LogicFlag029, LogicFlag030, LogicFlag031, LogicFlag032, LogicFlag033, LogicFlag034, LogicFlag035,
  LogicFlag036, LogicFlag037, LogicFlag038, LogicFlag039, LogicFlag040, LogicFlag041, LogicFlag042,
  LogicFlag043, LogicFlag044, LogicFlag045, LogicFlag046, LogicFlag047, LogicFlag048, LogicFlag049,
  LogicFlag050, LogicFlag051, LogicFlag052, LogicFlag053, LogicFlag054, LogicFlag055, LogicFlag056,
  LogicFlag057, LogicFlag058, LogicFlag059, LogicFlag060, LogicFlag061, LogicFlag062, LogicFlag063,
  LogicFlag064, LogicFlag065, LogicFlag066, LogicFlag067, LogicFlag068, LogicFlag069, LogicFlag070,
  LogicFlag071, LogicFlag072, LogicFlag073, LogicFlag074, LogicFlag075, LogicFlag076, LogicFlag077,
  LogicFlag078, LogicFlag079, LogicFlag080, LogicFlag081, LogicFlag082, LogicFlag083, LogicFlag084,
  LogicFlag085, LogicFlag086, LogicFlag087, LogicFlag088, LogicFlag089, LogicFlag090, LogicFlag091,
  LogicFlag092, LogicFlag093, LogicFlag094, LogicFlag095, LogicFlag096, LogicFlag097, LogicFlag098,
  LogicFlag099, LogicFlag100,
  // Not the count of the names above: the values 100 to 199 lie below Max but have no name here.
  Max = 200,
};

// Unlike the items and flags, these count from 1, so OrderButton1 is 1 and None can be 0.
enum class OrderButtonTypes : int {
  None = 0,
  OrderButton1, OrderButton2, OrderButton3, OrderButton4, OrderButton5,
  OrderButton6, OrderButton7, OrderButton8, OrderButton9, OrderButton10,
};
// clang-format on

enum class ItemStatus : int { None = 0, Belonging = 1, Used = 2 };

// A flag keeps any 32-bit value: some hold the number of an item, or a position.
enum class LogicStatus : int { None = 0, Clear = 1, OriginalStatus = 100 };

// Tells whether the value can stand for an item: true for 0 to 99, false for None and for MAX
// itself.
constexpr bool IsRealItem(ItemTypes item) { return item >= ItemTypes::START && item < ItemTypes::MAX; }

// In a scene, items and flags go by the names that it gives them, and order buttons by 1 to 10.
void ReadValue(const Setting& setting, ItemTypes& item);
void ReadValue(const Setting& setting, LogicFlags& flag);
void ReadValue(const Setting& setting, OrderButtonTypes& button);

}  // namespace brockwen
