# The desktop id made of a homepage's address: cmake -P desktop_id_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/desktop_id.cmake)

set(failures 0)
foreach(case
    "https://www.example.org/tastenwerk|org.example.Tastenwerk"
    "http://tastenwerk.example.org|org.example.tastenwerk.Tastenwerk"
    "https://WWW.Example.ORG:8443/tw?x=1|org.example.Tastenwerk"
    "https://mein-server.de/|de.mein_server.Tastenwerk"
    "https://123spiele.example.com/cs|com.example._123spiele.Tastenwerk")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 homepage)
  list(GET parts 1 expected)
  tastenwerk_desktop_id("${homepage}" id)
  if(NOT id STREQUAL expected)
    message(SEND_ERROR "${homepage} gave ${id}, not ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} desktop ids wrong")
endif()
