# expect_in_order(TEXT WHAT EXPECTATIONS...): each expectation must be found in TEXT after the one
# before it; fails naming the first one missing and WHAT was searched.
function(expect_in_order text what)
  set(rest "${text}")
  foreach(want IN LISTS ARGN)
    string(FIND "${rest}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} is missing (in order): ${want}\n--- searched ---\n${text}")
    endif()
    string(LENGTH "${want}" n)
    math(EXPR from "${at} + ${n}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
  endforeach()
endfunction()
