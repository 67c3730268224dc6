# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# CHANGELOG.md is where each version's date and changes are written down;
# the Debian changelog and the AppStream releases are made from it here, so
# they cannot disagree with it or with project()'s version.

# Days from 1970-01-01 to the ISO date `iso` (proleptic Gregorian).
function(harnoly_days_since_epoch iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md: '${iso}' is not a YYYY-MM-DD date")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${m} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# "Wed, 16 Dec 2026 0H:00:00 +0000", the date form of a Debian changelog, at
# hour `hour` (0 to 9), so that versions released the same day still follow
# one another, as Debian's tools require.
function(harnoly_rfc2822_date iso hour out)
  harnoly_days_since_epoch(${iso} days)
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  list(GET weekdays ${weekday} weekday_name)
  string(SUBSTRING ${iso} 5 2 month)
  math(EXPR month_index "1${month} - 101")
  set(names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET names ${month_index} month_name)
  string(SUBSTRING ${iso} 0 4 year)
  string(SUBSTRING ${iso} 8 2 day)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 0${hour}:00:00 +0000" PARENT_SCOPE)
endfunction()

# Reads `changelog` and sets, in the caller's scope:
#   HARNOLY_RELEASE_DATE        the first (newest) entry's date
#   HARNOLY_DEBIAN_CHANGELOG    the whole file as a Debian changelog
#   HARNOLY_APPSTREAM_RELEASES  one <release/> line per entry
# Stops when the first entry's version is not `version`.
function(harnoly_read_changelog changelog version package maintainer)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(READ ${changelog} text)
  # Semicolons would split the list of lines; they travel as a placeholder.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  # Every entry's date, newest first: an entry's hour is the number of older
  # entries of its day.
  set(dates "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## [0-9]+\\.[0-9]+\\.[0-9]+ - ([0-9-]+)$")
      list(APPEND dates ${CMAKE_MATCH_1})
    endif()
  endforeach()

  set(debian "")
  set(releases "")
  set(first_version "")
  set(entry_date "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9-]+)$")
      set(entry_version ${CMAKE_MATCH_1})
      set(iso ${CMAKE_MATCH_2})
      if(entry_date)
        string(APPEND debian "\n -- ${maintainer}  ${entry_date}\n\n")
      endif()
      list(POP_FRONT dates)
      set(hour 0)
      foreach(older IN LISTS dates)
        if(older STREQUAL iso)
          math(EXPR hour "${hour} + 1")
        endif()
      endforeach()
      harnoly_rfc2822_date(${iso} ${hour} entry_date)
      if(NOT first_version)
        set(first_version ${entry_version})
        set(first_date ${iso})
      endif()
      string(APPEND debian "${package} (${entry_version}) unstable; urgency=medium\n\n")
      string(APPEND releases "    <release version=\"${entry_version}\" date=\"${iso}\"/>\n")
    elseif(entry_date AND line MATCHES "^- (.+)$")
      string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    elseif(entry_date AND line MATCHES "^  (.+)$")
      string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(NOT first_version STREQUAL version)
    message(FATAL_ERROR "CHANGELOG.md: the newest entry is '${first_version}', but project() sets ${version}; "
                        "add a '## ${version} - YYYY-MM-DD' entry at the top")
  endif()
  string(APPEND debian "\n -- ${maintainer}  ${entry_date}\n")
  string(REPLACE "<semicolon>" ";" debian "${debian}")

  set(HARNOLY_RELEASE_DATE ${first_date} PARENT_SCOPE)
  set(HARNOLY_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
  set(HARNOLY_APPSTREAM_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
