#pragma once
// DraftString: the fixed colour palettes, as HTML colour texts ("#RRGGBB"). hexItemColor is the
// item palette that random item colours are drawn from: six greys to black, then pastel, light,
// vivid and deep rows of pink, rose, violet, blue, green, yellow and tan.

#include <array>
#include <string_view>

struct DraftString {
  static constexpr std::array<std::string_view, 34> hexItemColor = {
      "#B8B8C0", "#98999E", "#7B7A80", "#5F5F61", "#444446", "#000000", "#FAC0C3",
      "#FCC1E7", "#DFBCFF", "#B5B5FB", "#B2EBBE", "#EFF1C2", "#F6DCC3", "#FE8B90",
      "#FD89D2", "#C384FE", "#8A89FF", "#8AFD8C", "#FEFF8D", "#EEBF9D", "#FD3640",
      "#FF32B1", "#9B31FF", "#3636FE", "#35FE36", "#FCFE39", "#E68E4D", "#992126",
      "#991F6A", "#5D1E9A", "#212098", "#219822", "#979821", "#88552F"};
};
