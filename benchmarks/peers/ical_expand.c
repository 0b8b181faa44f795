/* The peer of the first synchronisation: libical reads a feed and expands the occurrences of every event over the
 * dates that Quillon keeps occurrences for, and counts them. It stores nothing.
 *
 *     ical_expand FILE FIRST LAST      (FIRST and LAST as YYYYMMDD; the window runs from FIRST to LAST, in UTC)
 *
 * scripts/benchmark builds it against Debian's libical-dev. */
#include <libical/ical.h>

#include <stdio.h>
#include <stdlib.h>

static char* ReadAll(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return NULL;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    rewind(file);
    char* text = malloc((size_t)size + 1);
    if (text && fread(text, 1, (size_t)size, file) == (size_t)size)
        text[size] = '\0';
    else {
        free(text);
        text = NULL;
    }
    fclose(file);
    return text;
}

static void Count(icalcomponent* event, struct icaltime_span* span, void* occurrences)
{
    (void)event;
    (void)span;
    ++*(long*)occurrences;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s FILE FIRST LAST\n", argv[0]);
        return 2;
    }
    char* text = ReadAll(argv[1]);
    if (!text) {
        perror(argv[1]);
        return 1;
    }
    icalcomponent* calendar = icalparser_parse_string(text);
    free(text);
    if (!calendar) {
        fprintf(stderr, "%s: no calendar\n", argv[1]);
        return 1;
    }

    const struct icaltimetype first = icaltime_from_string(argv[2]);
    const struct icaltimetype last = icaltime_from_string(argv[3]);
    long events = 0, occurrences = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ++events;
        icalcomponent_foreach_recurrence(event, first, last, Count, &occurrences);
    }
    icalcomponent_free(calendar);
    printf("%ld events, %ld occurrences\n", events, occurrences);
    return 0;
}
