# cmake -DROOT=<checkout> -P TapRules.cmake fails, naming each line, where the game takes a tap otherwise than by
# `onTap`: a widget's callback under an older name, a node's own `m_call` set from outside it, or a touch handler of its
# own. Following a finger is the toolkit's work: the engine's widgets, the widgets of the screens and of the look, and
# the list core, whose tables, pages and long press are widgets too.

set(toolkit_folders Classes/Screens/Widgets Classes/Look/Widgets)
set(toolkit_files Classes/Screens/UI/QNTable Classes/Screens/UI/QNCarousel Classes/Screens/UI/QNPetListView
    Classes/Screens/UI/QNLongPress)

set(raw_touch "(onTouch(es)?(Began|Moved|Ended|Cancelled)|ccTouch[A-Za-z]*|enableTouches)[ \t]*\\(")
set(other_tap "([.>]|^[ \t]*)(onClick|setCall|setTouchEventCallBack|setTouchEvent|registerButtonEvent|setTapListener)[ \t]*\\(")
set(foreign_call "([.]|->)m_call[ \t]*=")
set(row_tap "[.]tap(Locked)?[ \t]*=")

include(${CMAKE_CURRENT_LIST_DIR}/SourceChecks.cmake)

file(GLOB_RECURSE game ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp)
set(outside "")
foreach(file ${game})
    file(RELATIVE_PATH relative ${ROOT} ${file})
    string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${relative}")
    get_filename_component(folder ${relative} DIRECTORY)
    list(FIND toolkit_folders "${folder}" in_folder)
    list(FIND toolkit_files "${stem}" in_files)
    if(in_folder EQUAL -1 AND in_files EQUAL -1)
        list(APPEND outside ${file})
    endif()
endforeach()

check("${raw_touch}" "a screen takes touches through a widget: a tap area, a drag, a long press" ${outside})
check("${other_tap}" "a tap is taken with onTap" ${outside})
check("${row_tap}" "a table's rows take a tap with onTap" ${game})
check("${foreign_call}" "m_call is the item node's own; a screen sets onTap" ${outside})

if(faults)
    message(FATAL_ERROR "Taps taken another way:\n${faults}")
endif()
