# pim_library(NAME DEPENDS libs... QT modules...)
# One static library per subsystem folder: every .cpp directly in the folder belongs to it.
function(pim_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;QT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(pim_${name} STATIC ${sources})
    target_include_directories(pim_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    # For the layering test: every library and its folder under src/.
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(pim_${name} PROPERTIES PIM_FOLDER ${folder})
    set_property(GLOBAL APPEND PROPERTY PIM_LIBRARIES ${name})
    set_target_properties(pim_${name} PROPERTIES AUTOMOC ON)
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(pim_${name} PUBLIC pim_${dep})
    endforeach()
    foreach(mod IN LISTS ARG_QT)
        target_link_libraries(pim_${name} PUBLIC Qt6::${mod})
    endforeach()
endfunction()

# pim_test(NAME FOLDER [WITH_SUBFOLDERS] DEPENDS libs...)
# One test program per subsystem: every .cpp directly in the test folder, with the shared main;
# WITH_SUBFOLDERS also takes those of its subfolders (a subsystem made of a library per subfolder,
# whose tests share the folder's fixtures).
function(pim_test name folder)
    cmake_parse_arguments(ARG "WITH_SUBFOLDERS" "" "DEPENDS" ${ARGN})
    if(ARG_WITH_SUBFOLDERS)
        set(glob GLOB_RECURSE)
    else()
        set(glob GLOB)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(test_${name} PRIVATE pim_testsupport)
    foreach(dep IN LISTS ARG_DEPENDS)
        target_link_libraries(test_${name} PRIVATE pim_${dep})
    endforeach()
    gtest_discover_tests(test_${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PIM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        TEST_PREFIX "${name}.")
endfunction()

# pim_layering_test()
# Writes the libraries, their folders and the libraries each links into libraryGraph.cmake and adds
# the test that checks every include under src/ against them (cmake/checkLayering.cmake).
function(pim_layering_test)
    get_property(libraries GLOBAL PROPERTY PIM_LIBRARIES)
    set(graph "set(libraries \"${libraries}\")\n")
    foreach(lib IN LISTS libraries)
        get_target_property(folder pim_${lib} PIM_FOLDER)
        get_target_property(links pim_${lib} LINK_LIBRARIES)
        list(FILTER links INCLUDE REGEX "^pim_")
        list(TRANSFORM links REPLACE "^pim_" "")
        string(APPEND graph "set(folder_${lib} \"${folder}\")\nset(links_${lib} \"${links}\")\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/libraryGraph.cmake CONTENT "${graph}" @ONLY)
    add_test(NAME layering.includesFollowTheLibrariesLinks
             COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                     -DGRAPH=${CMAKE_BINARY_DIR}/libraryGraph.cmake -P ${CMAKE_SOURCE_DIR}/cmake/checkLayering.cmake)
endfunction()
