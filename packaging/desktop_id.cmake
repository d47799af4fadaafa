# The desktop id: the homepage's host in reverse-DNS order, then the program's name, so that
# https://www.example.org/tastenwerk gives org.example.Tastenwerk. The id names the menu entry,
# the icon and the AppStream metadata, and the running program gives it to the desktop.
function(tastenwerk_desktop_id homepage result)
  if(NOT homepage MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#@]+)")
    message(FATAL_ERROR "The homepage \"${homepage}\" has no host to make the desktop id of.")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" host)
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REPLACE "." ";" labels "${host}")
  list(REVERSE labels)
  set(parts)
  foreach(label IN LISTS labels)
    # An id part holds letters, digits and underscores and does not begin with a digit.
    string(REPLACE "-" "_" label "${label}")
    if(label MATCHES "^[0-9]")
      set(label "_${label}")
    endif()
    list(APPEND parts "${label}")
  endforeach()
  list(APPEND parts Tastenwerk)
  list(JOIN parts "." id)
  set(${result} "${id}" PARENT_SCOPE)
endfunction()
