# checkLayering.cmake — the layering test: every #include "folder/…" in a file under src/ must name
# a header of the file's own library or of a library that its target links, directly or through the
# libraries those link in turn (the libraries link each other PUBLIC, so a library's headers may
# hand on the headers of everything below it). An include that reaches up or sideways fails.
# The libraries that keep data (geometry, the store, text) never talk to the user either: they
# answer what happened and the layers above tell it, so none of them includes the dialog service
# or the file alerts.
#
#   cmake -DSOURCE_DIR=<source root> -DGRAPH=<build>/libraryGraph.cmake -P checkLayering.cmake
#
# GRAPH is written when the project is configured, from the targets themselves: `libraries` lists
# them, and for each library L, `folder_L` is its folder under src/ and `links_L` the libraries
# its target links.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT GRAPH)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=… -DGRAPH=… -P checkLayering.cmake")
endif()
include(${GRAPH})

# What each library may include: itself and everything it reaches through its links.
foreach(lib IN LISTS libraries)
    set(reach ${lib})
    set(queue ${links_${lib}})
    while(queue)
        list(POP_FRONT queue next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND queue ${links_${next}})
        endif()
    endwhile()
    set(reach_${lib} ${reach})
endforeach()

# The library that a path relative to src/ belongs to: the one whose folder is its longest
# leading part (src/app/main/ belongs to app). Empty when none.
function(library_of path result)
    set(best "")
    set(bestLength 0)
    foreach(lib IN LISTS libraries)
        set(folder "${folder_${lib}}/")
        string(LENGTH "${folder}" length)
        string(FIND "${path}" "${folder}" at)
        if(at EQUAL 0 AND length GREATER bestLength)
            set(best ${lib})
            set(bestLength ${length})
        endif()
    endforeach()
    set(${result} "${best}" PARENT_SCOPE)
endfunction()

set(silentLibraries geometry store text)
set(talkingHeaders "base/DialogService.h" "base/fileAlerts.h")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT files)
set(faults "")
set(includes 0)
foreach(file IN LISTS files)
    library_of(${file} owner)
    if(NOT owner)
        list(APPEND faults "src/${file}: lies in no library's folder")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
        math(EXPR includes "${includes} + 1")
        library_of(${header} used)
        if(NOT used)
            list(APPEND faults "src/${file} (${owner}): \"${header}\" is in no library's folder")
        elseif(NOT used IN_LIST reach_${owner})
            list(APPEND faults
                 "src/${file} (${owner}): includes \"${header}\" of ${used}, which pim_${owner} does not link")
        elseif(owner IN_LIST silentLibraries AND header IN_LIST talkingHeaders)
            list(APPEND faults "src/${file} (${owner}): includes \"${header}\", but ${owner} shows nothing")
        endif()
    endforeach()
endforeach()

list(LENGTH files fileCount)
if(faults)
    list(LENGTH faults faultCount)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${faultCount} include(s) break the layering:\n  ${text}")
endif()
message(STATUS "layering: ${includes} includes in ${fileCount} files follow the libraries' links")
