# Fails when a text that a person reads lacks a translation. The windows: lupdate gathers every
# tr() text of ui/ into a copy of each resources/translations/*.ts, and each must have a finished
# translation there. Both: no such text is written outside tr() in ui/, nor outside the language
# tables in core/, where no translation could reach it.
#
# cmake -DSOURCE_DIR=<repository> -DBINARY_DIR=<scratch folder> -DLUPDATE=<lupdate> -P this
cmake_minimum_required(VERSION 3.25)
set(failures 0)

file(GLOB ts_files ${SOURCE_DIR}/resources/translations/*.ts)
if(NOT ts_files)
  message(SEND_ERROR "no translations in ${SOURCE_DIR}/resources/translations")
endif()
file(MAKE_DIRECTORY ${BINARY_DIR})
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  set(copy ${BINARY_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent -I ${SOURCE_DIR} -no-obsolete -locations none
                          ${SOURCE_DIR}/ui -ts ${copy}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation>[ \r\n]*</translation>"
         missing "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\">"
         unfinished "${text}")
  foreach(entry IN LISTS missing unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
    message("${name}: no translation of \"${source}\"")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()

# Literals that are texts for a person: with a letter outside ASCII (raw or as \u escape), a
# sentence (words and blanks ending with . ! or ?), or two words, the second of three letters or
# more ("kauft nichts"); in the windows also a word and any second one. Names that stay the same
# in every language are listed.
set(kept_names "Morvens Tastenwerk 2.22" "Morvens Tastnwerk" "Tastenwerk 2.2" "MS Sans Serif"
               "Liberation Sans" "DejaVu Sans" "Sans Serif")
file(GLOB_RECURSE window_sources ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h)
file(GLOB_RECURSE core_sources ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h)
# The language tables, the keyboards' tables, and the item rows whose labels German's table takes.
list(FILTER core_sources EXCLUDE REGEX "/core/language/")
list(FILTER core_sources EXCLUDE REGEX "/core/script/(key_table|buy_command|us_keyboard)\\.cpp$")
foreach(source IN LISTS window_sources core_sources)
  file(STRINGS ${source} lines ENCODING UTF-8)
  set(number 0)
  set(in_translation FALSE)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" stripped)
    if(stripped MATCHES "^//" OR stripped MATCHES "^#")
      continue()
    endif()
    # A line that begins with a literal goes on with the literal of the line before it.
    if(NOT stripped MATCHES "^\"")
      set(in_translation FALSE)
    endif()
    # Text after a // comment is no literal of the code.
    string(REGEX REPLACE "(^|[;{}(),]) *//.*$" "\\1" code "${line}")
    string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
    # A call of tr() left open at the line's end goes on in the literals of the next lines.
    set(open_translation FALSE)
    if(code MATCHES "(^|[^A-Za-z_])(tr|translate)\\([^;]*$")
      set(open_translation TRUE)
    endif()
    foreach(literal IN LISTS literals)
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" inner "${literal}")
      if(inner IN_LIST kept_names)
        continue()
      endif()
      set(text FALSE)
      if(inner MATCHES "[äöüÄÖÜßéè–]" OR inner MATCHES "\\\\u00[c-f][0-9a-f]")
        set(text TRUE)
      elseif(inner MATCHES "[A-Za-z]+ [a-z]+ [^\"]*[.!?]$")
        set(text TRUE)
      elseif(inner MATCHES "(^|[^A-Za-z0-9_\\])[A-Za-zäöü][A-Za-zäöü]+ [A-Za-zäöü][A-Za-zäöü][A-Za-zäöü]+([^A-Za-z0-9_]|$)")
        set(text TRUE)
      elseif(source MATCHES "/ui/" AND inner MATCHES "^[A-Z]?[a-z]+ [A-Za-z]+")
        set(text TRUE)
      endif()
      string(FIND "${code}" "${literal}" at)
      string(SUBSTRING "${code}" 0 ${at} before)
      if(before MATCHES "(^|[^A-Za-z_])(tr|translate)\\([^;]*$")
        set(in_translation TRUE)
      endif()
      if(text AND NOT in_translation)
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        message("${where}:${number}: a text outside the translations: ${literal}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
    if(open_translation)
      set(in_translation TRUE)
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} text(s) without translation")
endif()
