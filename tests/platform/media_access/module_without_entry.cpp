// A library that loads but lacks the media module's entry.
extern "C" int not_the_media_entry() { return 0; }
