# Heron Park, just after the eight o'clock bell. Something opens over the path.

501 Rex:
  That last stroke is going on rather a long time.

502 Marisa:
  A bell that size should die away in about twelve seconds.
  I've counted thirty, and it's getting louder.

503 Rex: italic
  The ducks have gone. So has the traffic. A whole city is
  out there behind those trees, and it sounds like somebody
  trying not to breathe.

504 Rex: emot 42
  Perhaps they just go to bed very early here.

505 Marisa: emot 41
  Rex, what is that on the path? Under the third lamp.

506 Rex:
  The black patch? It's only a puddle. Somebody ought to
  tell the council, it's right where people walk.

507 Rex: italic
  Except that it hasn't rained. And it's standing up.

508 Marisa:
  It's a hole. There's a hole in the air, and it's getting
  wider. I can hear keys in it.

509 Rex: emot 61
  Something just put a foot through.

510 Rex:
  Let's walk back to the gate. Nicely, without running, as
  if we'd remembered an appointment. It's how Father used
  to leave the opera.

511 Marisa: emot 61
  The gate is on the other side of it.

512 Rex:
  Then what does the guidebook say?

513 Marisa: emot 58
  It says there are herons!

# The Snatcher.

514:
  It climbed out, shook itself, and smelled us.

515 Rex:
  It's a dog. It's a dog the size of a pony, made of ink,
  and its ribs are umbrella spokes. Marisa, why is it
  wearing everybody's door keys?

516 Marisa: snd_scan
  Be quiet and let me look. Scan!

517 Marisa:
  It reads a hundred and sixty, and you're only
  ninety-eight. It has no heartbeat, and it's storing up
  lightning in those spokes. One, don't touch it. Two,
  don't let it point at you.

518 Rex:
  Which end does it point with?

519 Rex: italic
  It's lowering its head. The ribs are opening, all down
  its back, and my hair is starting to lift.

520 Marisa:
  That end! Get down!

521 Monster: snd_lightning
  *KRRRAZZAK*

522 Rex:
  That was a bench! It's on fire! All right, stay behind
  me, I've had lessons. Frost!

523 Monster: snd_ice
  *tinkle*

524 Rex:
  That was my best one. I've given it a cold nose. Marisa,
  run for the railings, I think it's going to jump-

525 Rex: snd_hit
  Agh!

526 Marisa:
  Get off him! Over here, you horrible thing, look at me! I
  have a hardback and I will use it!

527 Marisa: snd_hit
  Ah!

528 Marisa:
  My foot's caught in the railing. I can't get it out. It's
  opening up again, it's pointing at me. Rex, you're right
  there, I only need a hand. Rex? Why aren't you moving?

529 Rex: italic, snd_lightning
  I can't. I'm under the table again. If I keep perfectly
  still, it will happen to somebody else.

530 Rex: italic, snd_lightning
  Somebody else is Marisa. No. No. Legs, NOW-

531 Marisa:
  REX! You stepped in front of it! That was aimed at me,
  you idiot, you stepped right in front of it!

532 Monster:
  ...

533 Rex: snd_hit
  Ngh! It's standing on me. Good, that's good, it's lost
  interest in you. Undo your shoe and go.

534 Rex:
  Go on, while it's busy. Wait. Who's that, up on the
  lamppost? Miss, don't come down here, it isn't safe-

535 Rex: snd_hit2
  Oh.

536 Rex:
  She dropped right past its nose, and now it's in two
  pieces. I didn't even see her arm move.

# Mars, over what is left of it.

537 Mars:
  Good evening, Your Highness. When I straightened that tie
  this morning, I did hope you'd get a whole day out of it.

538 Rex:
  Mars? So that's what you meant by 'evenings.' And I asked
  if it was a hobby.

539 Mars:
  You did, and I laughed all through math. Your cousin's
  loose, and nothing's broken. Now, I saw the flash from
  across the lake, and I have run the whole way in a new
  hem, so do say something nice.

540 Rex: italic
  One stroke. She isn't even out of breath, and I'm lying
  in a flower bed with smoke coming out of me.

# Rex claims that he had it handled.

542 Rex:
  Thank you, but I had it handled.

543 Mars:
  Did you? I do beg your pardon. The last person who told
  me that has a little brass plaque, just over there by the
  boathouse. I knew him quite well.

544 Rex:
  I'm sorry. That was a stupid thing to say.

# Rex thanks Mars.

545 Rex:
  You saved our lives. I know a dozen official ways to
  thank someone, and none of them is big enough.

546 Mars:
  Oh. I was only fishing for a word about the hem. People
  generally just run, you know. That's... thank you. I'll
  keep that.

# Both answers lead here.

547 Rex:
  Is it dead? It's running into the ground like ink.

548 Mars:
  It's finished for tonight. But it has a great many
  friends, and you smell like a barbecue. Up you get.

# Mars gets a look at the burn.

549 Mars:
  What possessed you? Out after the bell, in a park, with
  nothing to defend yourselves but a guidebook!

550 Rex:
  We were looking at the lake! And I can walk, there's no
  need to hold me up. It doesn't even hurt.

551 Mars:
  With a burn that size, it ought to. Marisa, keep close
  behind us and watch for a green lamp. And you, do bleed
  to the left. This is linen.

552 Rex: italic
  Oh, there it is. There's the hurting.

# The green lamp over Sora's door.

553 Mars:
  Sora! Customer!

554 Sora:
  If that's Glenn with another blister, he can come back in
  the... Mars? But you never get hurt. Who's that you're
  carrying?

555 Sora: emot 45
  That's Rex! I only fixed him at lunch!

556 Mars:
  Snatcher, in Heron Park. He took a full charge in the
  chest, ten minutes ago. He was making conversation as far
  as the corner, and then he stopped.

# Sora's room. She heals Rex.

557 Sora:
  On the bed, please. Marisa, you're going to go down to
  the kitchen and put the kettle on, and you're going to
  watch it until it boils. No, it wasn't a question, dear.
  Thank you.

558 Rex:
  I'm so sorry to call without writing first. Is it bad?
  You can be tactful, I'm used to it.

559 Sora: emot 54
  It's bad. It went in here and out at your heel, and your
  heart is skipping. I can put it right if you lie still.

560 Sora: snd_heal
  Mend. That's the skin.

561 Sora: snd_heal
  Mend. That's two ribs. Shout if you like, we're used to
  it.

562 Sora: snd_heal
  Mend. Come on, keep time. Come on, you silly thing...

563 Sora: emot 45
  It won't settle. Hold his shoulders, Mars, I have to go
  deeper. Big breath, Rex. Renew!

564 Rex: emot 61, snd_heal2
  Hah! Oh. Oh, air is wonderful.

565 Sora:
  There. It's beating like it means it. That's six
  puddings, and I need to sit on the floor for a bit.

566 Mars: emot 47
  Pay promptly. She charges interest in sprinkles.

567 Rex:
  I thought you only did bruises. I had no idea. Sora, if
  Mars had been five minutes later, or you'd been out,
  would I have...

568 Mars:
  But I wasn't, and she never is. Do up your collar.

# Marisa comes back up, and Velloran is explained.

569 Sora:
  You can come in now. He's going to be all right.

570 Marisa:
  The kettle boiled. I watched it. Then I didn't know what
  to do, so I boiled it again.

571 Rex:
  Come and sit down. You're limping.

572 Marisa: emot 33
  I don't want to sit down. I want a telephone. There was a
  monster in a public park, and somebody has to tell the
  police before it happens to anyone else.

573 Rex: emot 33
  Yes, and the newspapers. People have to be warned.

574 Marisa: emot 27
  Why are you two looking at each other like that?

575 Sora: emot 42
  Warned about what, exactly? That it's nighttime?

576 Marisa: emot 28
  About the enormous electric dog!

577 Mars:
  Wait a moment. Autumn tells me that His Highness said our
  steel shutters were for the gulls. We both took it for a
  joke. Marisa, it was a joke, wasn't it?

578 Mars: emot 61
  It wasn't. Oh, no. Sora, they weren't out there showing
  off. They don't know.

579 Marisa: emot 33
  I have read four books about this city. I know its annual
  rainfall. What don't I know?

580 Mars:
  Forgive me, I've never had to say it. It's like meeting
  someone who hasn't been told about Tuesdays.

581 Rex: emot 26
  Please. Pretend we're five years old, and tell us.

582 Sora: emot 54
  It's called Velloran. When the bell strikes eight, holes
  open all over the city and monsters come out. At four in
  the morning they go back in. That's all, really. It
  happens every night.

583 Marisa: emot 41
  Velloran. That's an old word, it means 'the borrowed
  hours'. It's in poems. Every night? There would be
  warnings up. There would be signs.

584 Mars: emot 54
  There's one on every lamppost. You were very nearly eaten
  under one. VL, eight p.m. to four a.m.

585 Rex: emot 45
  Marisa told me that was a parking rule.

586 Mars: emot 53
  Well, I wouldn't park in Velloran.

587 Rex:
  Then why are we sitting here? What's to stop one coming
  up those stairs?

588 Mars:
  The doormat, more or less. They can't enter a home.
  Velloran only gets into places that stand empty at night,
  like parks and streets and schools. Any house that's been
  properly lived in keeps it out.

589 Sora: emot 47
  So you're quite safe, as long as you never work late, or
  miss your tram, or need a doctor. Or have a cat who gets
  out. Somebody's always caught on the wrong side of the
  door, so I keep the lamp on.

590 Mars: emot 44
  There's a Night Watch, who are very brave and very tired
  and about a tenth as many as we need.

591 Mars:
  So if a student happens to be strong, and happens to take
  a walk with a sword, they look the other way. I do the
  park and the school. It's a sort of paper route.

592 Rex: emot 41
  And everybody just goes to school in the morning, as if
  it were weather? How long has it been like this?

593 Sora: emot 45
  Seventeen years. It's all any of us have known. My mother
  says the harbor used to be lit up till midnight, and
  people went there just to walk.

594 Marisa: emot 45
  But that's impossible. We get five newspapers at the
  palace. Somebody would have printed it.

595 Mars: emot 26
  Velloran happens nowhere but Halcyon Bay, and the Crown
  prefers that it stay a local matter. We did assume the
  Crown had told its own children. Didn't anybody so much
  as send you a note?

596 Rex: italic, emot 45
  Aunt Helena's letter. The thick one, that we were to read
  before anything else. It was exactly the right height for
  the short leg of the kitchen table.

597 Marisa:
  There was a letter. I had it down for Sunday.

598 Rex: emot 47
  We both were. Marisa, you're spilling that tea.

599 Marisa:
  I still had Scan running when it hit you. I watched your
  numbers go down, Rex. Ninety-eight, forty, twelve. I
  couldn't get my foot out and I couldn't shut it off.
  Don't you dare talk to me about tea.

600 Rex: italic, emot 60
  She's furious, and she's shaking all over. I've only seen
  her like this once, and we were fourteen.

# Rex apologizes.

602 Rex: emot 60
  I'm sorry I scared you. I scared me, too. I couldn't
  think of any other way for it not to be you.

603 Marisa: emot 48
  Then next time we'll think of one in advance. Move over.
  I'm going to take your pulse for a while, and you're not
  going to mention it.

# Rex makes light of it.

604 Rex: italic, emot 41
  If I make it small enough, she can stop shaking.

605 Rex:
  Honestly, it was only a scratch.

606 Marisa: emot 27
  I see. Would you show me where the scratch was?

607 Rex: emot 58
  Well, it started about here, and it sort of went...

608 Marisa:
  Sora, in your medical opinion, was it a scratch?

609 Sora:
  His heart stopped twice while you were watching the
  kettle. I'm sorry, Rex. I don't tell fibs about that.

610 Rex:
  You didn't tell me that.

611 Marisa: emot 54
  Thank you. I apologize for making a fuss over nothing,
  Cousin. I shall try not to let it happen again.

612 Rex: italic, emot 45
  'Cousin.' I'd have preferred the dog.

613 Rex: emot 60
  I only meant that you needn't worry. I'll be quiet now.

# Both answers lead here.

614 Mars:
  I'll walk you both home. Stay in the middle of the road,
  and if anything jingles, get behind me.

615 Sora: emot 37
  Not until I've seen that ankle. And Rex, I like the
  caramel ones.

# Outside the Residence.

616 Mars:
  Here we are. One doorstep, and nothing in the city can
  follow you over it. Take my hand, the step's loose.

617 Rex: emot 61
  Your hand's boiling. Mars, you've got a fever, you can't
  go back out there. Come in and lie down.

618 Mars:
  How sweet. I just run warm. It saves on coats.

619 Marisa:
  It's six hours until four. Who walks you home?

620 Mars:
  Do you know, I've never been asked? Good night. Read your
  mail.

# The first dream. One word comes through in pieces.

621:
  Tuesday September 3, 2013

622:
  ...

623:
  ...

624:
  ...

625 Rex:
  Hello? Who turned off the bedroom?

626 ???:
  _s it w_rk_ng? C_n he h__r us?

627 Rex:
  Very nearly, but there are holes in you. Could you try
  standing nearer a window?

628 Rex: italic
  There's no floor. There's only a clock ticking somewhere,
  and from the sound of it, it's as big as a barn.

629 ???:
  No t_me! J_st g_ve h_m the w_rd!

630 Rex: emot 56
  What word? Are there two of you?

631 ???:
  ...

632 Rex:
  I can hear you arguing, you know.

633 ???:
  H______d

634 Rex:
  Hundred? Husband? I'm afraid Marisa does the crossword. I
  just hold the pencil.

635 ???:
  ...

636 ???:
  H_m____d

637 Rex: emot 40
  Hammered! I was, yes. In the park.

638 ???:
  ...

639 Rex:
  That was a sigh. The sighs come through perfectly.

640 ???:
  H_mew_rd

641 Rex: italic, emot 41
  Every time they say it, the ticking gets louder. It's in
  my wrists. The clock is keeping time with me.

642 Rex:
  Once more. I've almost got it.

643 ???:
  Homeward.

644 Rex: emot 42
  Homeward. All right. What about it? Is it advice? Are you
  telling me to leave?

645 Rex:
  Wait, don't go! What's that awful ringing?

# Rex's bedroom.

646 Rex:
  Mmf. Yes. I hear you. I hear all of you.

647 Rex:
  What a night. I dreamed that a dog made of umbrellas set
  fire to a bench, and a beautiful girl fell off a
  lamppost, and then somebody tried to teach me to spell.

648 Rex: italic, emot 45
  That's my shirt on the chair. I can see the chair through
  the middle of it.

649 Rex: italic
  So only one of those was a dream.

# Breakfast. The Queen's letter, read at last.

650 Marisa:
  Good morning. Hold on to your cup, the table rocks now.

651 Rex:
  You've read it, then. You've put little colored tabs in
  it. Did you go to bed at all?

652 Marisa:
  'My dear children. One, on no account go outdoors after
  eight. Two, I ought to have said this to your faces, and
  for three years I have been a coward about it. Three,
  especially avoid the park.'

653 Rex:
  So that's where you get the numbers from.

654 Rex: emot 56
  It's forty pages. What's in the rest?

655 Marisa: emot 54
  Diagrams, mostly. Ours was a Snatcher. It's listed under
  'Lesser Nuisances'.

656 Rex:
  Does she say why it was kept from us? Father was king for
  fourteen years of this. He must have been doing something
  about it. Does she say what?

657 Marisa:
  She starts to, on page thirty. Then she crosses it out
  and asks whether we packed enough socks.

658 Marisa: emot 41
  And the school telephoned. The Principal has heard about
  last night, and he wants you before first bell.

659 Rex: emot 47
  Sent to the Principal! Just like a real student.

660 Marisa: emot 32
  Please try not to enjoy it.

# The Principal offers a transfer.

661 Rex:
  You wanted to see me, sir? If it's about the bench in the
  park, I'd be glad to pay for it.

662 Principal:
  Regulation nine obliges me to see any student who has
  been struck by lightning. Sit down. I was assured by the
  palace that you had been informed, and I did not check.
  The fault is entered under my name.

663 Principal: Dario.emot 26
  I have had to write to eleven sets of parents on account
  of Velloran. I have become good at it, and I do not wish
  to write to the Queen.

664 Rex: emot 41
  No, sir. What's this form?

665 Principal:
  A transfer to Highmere, on grounds of VL. We keep them by
  the box. Sign it, and you can be on the noon train. No
  one here would be surprised.

666 Rex: emot 26
  Grounds of VL. Sir, I was taught that the court moved
  inland for my health, the year I was born. Was it really
  because of Velloran?

667 Principal: Dario.emot 26
  It began on a Tuesday. The royal cars left on the Friday.
  I stood at the side of the road with my class, and we
  waved, because we thought your father was going for help.

668 Rex: emot 60
  I see. May I take this with me? I don't think I could
  write my name just now.

669 Principal:
  It does not expire. You are late for homeroom.

# Class 2-B. Autumn hears what Rex did, and Rex hears what becomes of a beaten monster.

670 Mars:
  Autumn, you have your boots on His Highness's chair, and
  I can see from here where they've been.

671 Autumn:
  He won't need it. Heard he met a Snatcher. Bet you a plum
  bun he's halfway to Highmere with a blanket on.

672 Mars: emot 53
  Make it two. And where were you, while I was doing all
  the work? You were meant to have the boathouse side.

673 Autumn: emot 27
  Gulper in the underpass. Dolores got stuck in it.

674 Mars: emot 32
  Five years I've been telling you that an axe is too big
  for an underpass.

675 Mars:
  And stop picking at that bandage, you'll scar.

676 Autumn: emot 30
  Want to scar. So how far did he run?

677 Mars:
  About four steps. But you'll be interested in the
  direction, because it was toward the Snatcher.

678 Autumn: emot 42
  What, he got confused?

679 Mars: emot 54
  His cousin was caught in the railings, and it had opened
  its ribs at her. He has no weapon, Autumn. He has a Frost
  that would just about chill a lemonade. So he went and
  stood in the way.

680 Autumn: emot 61
  Of a full charge? That's the stupidest thing I ever
  heard.

681 Mars:
  Isn't it? You did the very same for me when we were
  twelve.

682 Autumn:
  Tripped. Told you. Anyway, once is easy. It's the next
  morning that gets them. He'll be gone.

683 Rex:
  Good morning. Sorry, I think that's my chair.

684 Mars: emot 30
  Two buns. The ones with the sugar on top.

685 Rex:
  Autumn, you told me to be home by eight, and I thought
  you were just being rude. I apologize.

686 Autumn: emot 27
  Was being rude. You really didn't know? Any of it?

687 Rex: emot 60
  None of it. I walked in here yesterday and told you all
  how much I was looking forward to seeing the city. I know
  now why nobody was glad to see me.

688 Autumn:
  Good. Don't make that face, Palace, it's no use to
  anyone.

689 Mars:
  That's her bedside manner. How are the ribs?

690 Rex: emot 47
  Sore. But at least that thing's dead. I keep thinking,
  that's one fewer for everybody else.

691 Mars: emot 41
  Ah.

692 Rex: emot 42
  You cut it in half. I saw both halves.

693 Autumn:
  You tell him. I'll break something.

694 Mars: emot 47
  It melted back into its hole, and at eight tonight it
  will climb out again without a mark on it. They all do.
  Beating one buys you a quiet street until morning. Nobody
  has ever got rid of one for good.

695 Autumn: emot 26
  That one's Jingles. Third lamp. Killed him on my
  birthday.

696 Mars:
  Which birthday?

697 Autumn: emot 28
  All of them!

698 Mars: emot 44
  We didn't believe it either, at first. We thought that if
  we beat him often enough he'd get discouraged. We kept
  score in chalk, on the back of the boathouse.

699 Mars: emot 48
  Then we ran out of boathouse.

700 Mars:
  It's not so dreadful, once you think of it as housework.
  Nobody expects the dishes to stay washed.

701 Rex: emot 45
  But then you can't ever win. You can't even stop.

702 Rex:
  Every night, the same ones, and no holidays. You'll still
  be doing this when you're fifty.

703 Autumn: emot 26
  Nobody does it till fifty. What's that in your pocket?

704 Rex: emot 41
  A transfer form. I haven't signed it.

705 Autumn: emot 30
  Haven't thrown it out, either. Shout if you need a pen.

706: snd_bell
  *ding dong, ding dong*

707 Mars: emot 52
  She's moved her boots, you'll notice. I'd sit down
  quickly.

708 Rex: emot 37
  It's a very nice footprint. I'll sit around it.

# Science. Rex pays his first pudding, and hears how Glenn's bill began.

709 Sora:
  Wrist, please. Any dizziness? Ringing in the ears? Can
  you smell burning, when there isn't any?

710 Rex:
  Only from Glenn's side of the bench. Here, I brought the
  first pudding.

711 Sora:
  The next morning! Glenn, look. This is called paying.

712 Glenn:
  Never mind that! My liege, struck down on his first
  night, and I wasn't there to rescue him! That was the
  whole job! I've started a ballad, to make up for it. 'Oh
  Rex, oh Rex, electrical effects.'

713 Rex: emot 56
  How does anyone get to four hundred and six?

714 Sora: emot 47
  By starting young. He was my first patient. We were four,
  and he wanted to know how far up his nose a sandbox
  shovel would go. I cried so hard that I healed him by
  accident.

715 Rex:
  And you've been patching him up ever since? He must have
  worn a dip in your doorstep.

716 Glenn: emot 35
  The door's for serious stuff, like blisters. Most nights
  I just stick the bad part out my window.

717 Rex: emot 42
  Most nights? You go out after the bell too?

718 Glenn: emot 36
  With a lance! The monsters tell stories about me! I just
  duck behind a hedge first, to, you know. Warm up.

719 Sora: emot 46
  And he always comes out again. I'm proud of him for that.
  Glenn, how much of the blue one did you put in?

720 Glenn: emot 34
  Half what I did yesterday. This one only spits.

721 Rex: emot 58
  It's on my sleeve. It's fizzing on my sleeve.

722 Sora:
  Don't sniff it. Go and hold that under a cold tap,
  please, before it gets through to your arm. The boys'
  washroom is second on the left.

723 Rex: italic, emot 42
  Two days, two shirts. I only packed five.

# The boys' washroom. Mars is at the sinks.

724 Rex: italic
  Second door on the left, with the little man on it. Good.
  I have found a room by myself, on the first try. It's
  oddly steamy in here, considering that every hot tap has
  an Out of Order sign on it.

725 Mars:
  Oh! Hello. I'll only be a moment.

726 Rex: emot 61
  Mars?

727 Mars:
  Just cooling my wrists. Take the end sink, it's the only
  one I haven't fogged.

728 Rex:
  That's the cold tap. It's coming out cold, and it's going
  down the drain boiling. Is that from last night? Have you
  had that fever all this time?

729 Mars: emot 52
  I did say I run warm. What have you done to that cuff?

730 Rex: emot 58
  Never mind my cuff. Would you excuse me one second? I
  need to go and look at the door.

731 Mars:
  By all means. Well? How was it?

732 Rex:
  It's still got the little man on it.

733 Mars:
  Mm

734 Rex:
  He's wearing trousers. It's quite a clear drawing.

735 Rex: italic
  It's the fever. She's wandered in here half delirious,
  and she saved my life. I must do this delicately.

736 Mars: emot 56
  Did Sora check your head at all?

737 Rex: emot 26
  Mars, an ambassador once drank the finger bowl at our
  table, and my mother drank hers too, so he'd never know.
  I mention it because anyone can make a mistake, and I
  shall never tell a soul.

738 Mars:
  What a lovely woman. I'm completely lost.

739 Rex: italic, emot 32
  Too delicate.

740 Mars:
  Are you trying to tell me that you've drunk something?

741 Rex:
  I'm trying to say that one of us is in the wrong room.

742 Rex: emot 33
  And if anybody comes, we'll say it's me. I'll go out
  first and cause a diversion, and you can slip across the
  hall to the girls'.

743 Mars: emot 61
  To the... Oh. Oh, my dear. Since yesterday morning?

744 Rex:
  Since yesterday morning what?

745 Mars:
  I thought you knew. Everyone knows, so I forget that it
  has to be said. That was very gallant, and I'd have loved
  to see the diversion, but we're both in the right room.

746 Mars: emot 44
  I'm a boy, Your Highness.

747 Rex: emot 37
  Ah, I see. Well, that's all right, then. That explains
  the door. You're a... you're...

# The stairs, two floors down.

748 Autumn: italic
  Toward it. Four steps toward it, with nothing in his
  hands. Doesn't mean anything. Anybody can be brave once,
  before they know what it costs. Still. Could lay off him
  for a day. He seems like a quiet sort.

749 ???:
  YOU'RE A WHAAAAAAAT?!!

750 Autumn:
  Huh. That came from two floors up. Boys' washroom.

751 Autumn: italic, emot 27
  So he's found out. If he's made Mars do the smile, he's
  going down these stairs the quick way.

# The washroom again. Rex sees what the yell did.

752 Mars:
  There go the pigeons. I didn't know we had so many.

753 Rex:
  But I've been thinking 'she' about you for two whole
  days! The ribbon! And the, the pinafore!

754 Mars: emot 54
  Are mine. I made the pinafore.

755 Rex:
  I called you 'miss'! In the park!

756 Mars: emot 41
  You were being stood on. I thought you'd misspoken. Could
  you possibly be a little quieter? There are people
  stopping in the corridor.

757 Rex: italic, emot 45
  There are. I can hear them giggling, and so can he. He has
  taken hold of the sink, and his ears have gone scarlet.

758 Rex: emot 41
  Mars? The soap's melting.

759 Mars: emot 60
  It's only that I'd thought, how nice. The new boy took
  one look at me and didn't even blink. I told Autumn so. I
  was rather pleased about it all day.

760 Rex: emot 60
  And then I screamed in your face.

761 Mars:
  You did, a bit.

762 Rex:
  I didn't mean to. Please, let me-

763 Mars: emot 48
  One moment. Pincushion.

764 Rex: italic
  He said that in the music room. The steam has stopped,
  just like that, as if someone had shut a door on it.

765 Rex: emot 42
  Are you all right?

766 Mars: emot 44
  Perfectly! Why shouldn't I be? What a pair of lungs you
  have. We must get you into the choir.

767 Rex: italic
  I grew up among people hiding their feelings, and I can
  always find the seam. I've looked twice. There isn't one.

768 Rex: emot 26
  I'd still like to apologize.

769 Mars: emot 56
  Whatever for? It doesn't hurt in the least.

770 Rex:
  It did, though. I saw. I made a mistake all on my own,
  and when I found out, I yelled as if you'd played a trick
  on me. You've been kinder to me than anyone in this city.
  I'm ashamed of that yell.

771 Mars:
  Goodness. I've nowhere to put that, now.

772 Rex: emot 41
  Well, keep it somewhere. May I ask a stupid question, so
  I don't get it wrong again? Would you rather be a girl?

773 Mars: emot 52
  No, I like being a boy. I also like box pleats. It's
  never seemed to me that one had much to do with the
  other. Some people would answer differently, so it isn't
  stupid to ask.

774 Rex: italic
  I keep waiting for him to look different. It's the same
  person who fixed my tie, and the same person who came
  down off that lamppost. All I've lost is a pronoun.

775 Mars:
  You're staring. It's allowed, but I charge.

776 Rex: italic, emot 55
  There's a proper form for this, when a meeting has gone
  badly. For once, I've been trained.

777 Rex:
  At court, we'd both go out and come in again.

778 Mars: emot 56
  And then what?

779 Rex:
  Then it counts as the first time, and whatever was said
  before was said by two other people. My grandfather once
  stopped a war with it. He had to go out four times.

780 Mars:
  Not with that crowd outside. Couldn't we just turn
  around?

781 Rex: emot 44
  That's allowed on ships. Ready? There. How do you do? I'm
  Rex. I'm new, and I don't know anything at all.

782 Mars: emot 50
  Mars. Boy, soprano until recently, best sword in the
  city. How do you do? I hear you stand in front of things.

783 Rex: italic
  His hand is quite cool now.

784 Rex: emot 37
  That's a very fine pinafore. Did you make it yourself?

785 Mars: emot 53
  This old thing? Sixty hours.

786 Rex: emot 61
  Um. My sleeve's still fizzing.

787 Mars: emot 32
  Give it here. Dab, don't rub! Were you raised in a
  palace?

788 Rex:
  Somebody's coming up the stairs. Three at a time.

789 Mars: emot 30
  That will be Autumn, to kill you. Stay behind me and look
  forgiven, and I'll get it put off until after lunch.

790 Rex:
  Does she listen to you?

791 Mars: emot 53
  Almost never. Chin up!

# Lunch on the roof. Ruby had not known either.

792 Mars:
  So you see, he offered to cause a diversion, and
  afterward he apologized beautifully. The matter is
  closed, and you're to let go of his collar so that he can
  swallow.

793 Autumn: emot 27
  They heard it in the pool, Palace. Underwater.

794 Rex: italic, emot 45
  At least I'm the last one in the school to find out.

795 Ruby: emot 45
  Um. Hello. I was already up here, behind the tank. I
  didn't mean to listen, but... who's a boy?

796 Mars: emot 61
  Oh, Ruby. Not you as well.

797 Mars: emot 47
  I am, dear. I always have been. I'm beginning to think
  that I should have it read out at assembly.

798 Mars:
  No, don't hide in your sweater, you've done nothing
  wrong. You're the only person who ever found out quietly.

799 Mars:
  It's just clothes. I like them, so I wear them. People
  stare on the tram, and now and then somebody's uncle says
  something, and then it's my stop.

800 Mars: emot 53
  I could put on trousers tomorrow and never be looked at
  again. Can you imagine anything so dreary?

801 Rex: italic, emot 42
  Ruby has put down her sandwich. She's feeling for one of
  her horns, as if to check it's still there.

802 Mars:
  Besides, have you looked at the school trousers? Really
  looked? Stand up a moment, Your Highness, and show her.

803 Mars:
  There. It's the color of a waiting room. I believe they
  take a perfectly happy piece of wool and read it the
  school rules until it gives up.

804 Autumn: italic, emot 32
  Look at her, you peacock. Stop talking and look.

805 Mars:
  And the pockets are a positive... Ruby?

806 Mars: emot 45
  What is it? What have I said?

807 Autumn: emot 26
  Said you could take it off. She can't.

808 Ruby: emot 60, emot2 64
  You could make them stop looking. Any day you liked. And
  you get up and put the ribbon on anyway... I tried so
  many hats. I'm sorry, I'm not angry. I just didn't know
  anyone would choose it.

809 Mars: emot 60
  Oh, what a beast I am. It isn't the same at all. I get to
  choose and you never did, and I sat here in front of you
  and made it sound like a game.

810 Mars:
  Here, take my... Oh. You've brought back yesterday's.

811 Mars:
  And you've ironed it. Now I feel worse. Do use it.

812 Rex: italic, emot 60
  There's a form in my pocket that would stop everyone
  staring at me by suppertime. I'd only have to sign it.
  Nobody keeps a box of those for Ruby.

813 Rex: italic
  She's watching him over the top of the handkerchief, just
  as I watched him in the park. He's done something
  impossible, and she wants to know how.

814 Mars: emot 47
  Go on, ask. I can see it trying to get out.

815 Ruby:
  When they look at you. You're always smiling, after. How
  do you make it not hurt?

816 Mars: emot 52
  Ah. Well, there's a trick to it. I was given it as a
  present, when I was eight.

817 Mars:
  You have to know that I was born with more magic than
  there's room for. When I was upset it came out as fire.
  And once a month all that magic would surge, until I
  thought my bones would split.

818 Mars:
  Our parents were gone, so my two big sisters brought me
  up, over the family fencing hall. Daisy mended the
  jackets. Kira gave the lessons, and the orders.

819 Autumn: emot 42
  You don't tell this one. Took me two years to get it.

820 Mars:
  You never cried at me. You should have tried it.

821 Mars:
  It's quite all right. It doesn't bother me a bit.

822 Autumn: italic, emot 45
  Yeah. That's what I don't like about it.

823 Mars:
  It was the seventeenth of May, and I'd been in Daisy's
  old trunk.

# Nine years ago. The fencing hall.

824 Mars:
  Nobody's here. Good. Presenting Mars, aged eight,
  champion of the world! Advance, advance, lunge, and...
  twirl!

825 Mars:
  It goes out! It goes right out like a poppy! I knew it
  would.

826 Mars:
  Ow. Not now, arms. Stop it. We're having a nice time.

827 Kira:
  Mars. What have you got on?

828 Mars: YoungMars.emot 46
  It's Daisy's, from when she was little. I've got my
  breeches on under, so it still counts as fencing.

829 Kira: emot 26
  The class comes in ten minutes. Go and change.

830 Mars: YoungMars.emot 28, YoungMars.emot2 63
  But I did all my drills! I did fifty extra!

831 Kira:
  Then you can do fifty more, dressed like a fencer.

832 Mars:
  I can beat everybody in that class. Even the ones who
  shave.

833 Kira: emot 27
  With a bow on your head? They'll laugh you out the door.

834 Mars: YoungMars.emot 27, YoungMars.emot2 -1
  I don't care. It's the bad day today, Kira, it started
  in the night. It's like hot wire in all my bones. And I
  put this on and looked in the window, and I was pretty,
  and for one whole minute I forgot it hurt.

835 Kira:
  It's today? And you've been down here on your own, next
  to the curtains? Why didn't you wake me? Show me your
  hands. They're smoking, Mars.

836 Mars:
  No. You'll make me do the bucket.

837 Mars:
  I hate the bucket. The ice all goes, and then it's just
  hot, and you stand there with your watch and look at me
  like I'm a bomb.

838 Kira: emot 26
  Listen to me. Those boys will laugh, and you'll get
  upset, and you know what happens when you get upset.
  There'll be twenty children in a wooden room. You can't
  afford to be laughed at. Not ever.

839 Mars: YoungMars.emot 42
  Then tell them not to laugh.

840 Mars:
  You're the teacher. They're all scared of you.

841 Kira: emot 33
  I can't follow you around for the rest of your life,
  telling people.

842 Mars: YoungMars.emot 45
  Why not?

843 Kira:
  Because the doctor says that if you don't learn to keep
  it down, you won't see twelve! So you're going to be
  plain, and dull, and calm, and nobody is ever going to
  look at you twice. Take off the ribbon.

844 Mars:
  It took me ages. I did it in the back of a spoon.

845 Mars:
  I'll give back the frock. Can't I just keep the ribbon?

846 Kira: emot 27
  I'm counting to three. One.

847 Mars: YoungMars.emot 28
  Don't come close! It's going up my arms!

848 Mars:
  Kira, I mean it, it's going up really fast-

849 Kira: emot 28
  Two. Three. Give it here!

850 Kira:
  There. Now it's torn, and whose fault is that? It's a bit
  of rag, Mars, it's nothing. Stop that. Breathe out. Mars,
  breathe out-

851 Mars:
  It's not nothing! It's MINE! Give it BACK!

852 Kira: emot 28
  Aah! My hand! Get back, get away from the curtains!

853 Mars: YoungMars.emot 45, YoungMars.emot2 64
  I didn't do it! It came out! Kira, your glove's on fire,
  it's all black, I didn't mean it, I didn't, I can't make
  it go back in!

854 Kira: emot 33
  Don't touch me! Don't touch anything!

855 ???:
  Stand still, both of you! Here comes the bucket!

856 Mars:
  Daisy, I burned her. I burned her sword hand.

857 Daisy:
  I know, duckling. It's out now. Kira, keep that in the
  water. I've sent next door for the healer.

858 Kira: emot 26
  You left that trunk unlocked. You encourage him.

859 Daisy: emot 45
  He's eight. He hurts all over, and he found one thing
  that helped. Did you have to pull it off his head?

860 Kira: emot 32
  Somebody has to be hard on him, and it's never going to
  be you. Take him upstairs. I can't look at him just now.

861 Daisy:
  She doesn't mean it like that, Mars. She's had a fright,
  and it always comes out of her as orders.

862 Daisy: emot 47
  Come on. Hold my apron string, it's good and wet.

863 Kira:
  It went right through the leather, and that was only what
  spilled. He's got that inside him all the time. Oh,
  Mother, what do I do? I don't know how to keep him alive.

# Daisy's sewing room. She gives Mars her pincushion.

864 Daisy:
  Up on the stool, and mind the pattern paper. Nobody comes
  up here but me and the moths, so you can cry as much as
  you want.

865 Mars:
  Is Kira's hand going to come off?

866 Daisy:
  No. It'll be stiff, that's all. And look, I've sewn your
  ribbon. Over, under, and pull. There's my handsome boy.

867 Mars:
  Take it off. I'm not allowed to be upset, and I am, I'm
  so upset, and it's still getting bigger. It's in my
  teeth, Daisy. I'm going to burn your room. I can't hold
  it, there's too much.

868 Daisy: emot 60
  Oh, my love. If I could hold it for you, I would.

869 Mars: YoungMars.emot 60
  Well, you can't. Nobody can.

870 Daisy: emot 56
  Wait, though. I might know someone. Have you met my
  knight? He lives by the button jar.

871 Daisy:
  This is Sir Miguel. I made him out of a sock when I was
  your age. He has a thimble for a helmet, and he's the
  bravest person in this house.

872 Mars: YoungMars.emot 42
  He's a pincushion. He's got pins all in his shoulders.

873 Daisy: emot 44
  That's his job. Miguel takes pins all day long and never
  minds a bit. So when something's too much, you think of
  it as a pin, and you give it to him, and let him hold it.
  Then you don't have to.

874 Mars: YoungMars.emot 26
  That's only pretend.

875 Daisy: emot 47
  Then pretend as hard as you can. Here's a pin. Put it all
  in there, your arms and your teeth and Kira, and say the
  magic word. Any word will do.

876 Mars:
  All right. I'm sorry, Miguel. It's quite a big one.
  ...Pincushion.

877 Daisy:
  That's it. Now, it may take a few tries before you feel
  any... Mars? You've gone quite cold.

878 Mars:
  It's gone. It went somewhere. My bones have stopped, and
  I remember about Kira, but it's like it happened to some
  other boy.

879 Daisy:
  Has it really? Just like that? Oh, thank goodness. Oh,
  look at you, you've got your own face back. You keep him,
  duckling. He's yours. You use him as often as ever you
  like, and you need never hurt again.

880 Mars: YoungMars.emot 42
  Are you sure he doesn't mind? I thought he said ow.

881 Daisy: emot 44
  He's only sawdust, my love. He can't feel a thing.

882 Mars: YoungMars.emot 53
  Oh, good. Can I have another pin?

# The roof again. Afterward, Mars reminds Autumn of a promise.

883 Mars:
  And I've been delightful ever since. The poor sock fell
  to bits years ago, but the word works by itself. It can't
  quite take the whole of a surge yet, though I'm
  improving.

884 Rex:
  So that's what I saw at the sink. That was me, going in.
  And Kira? Did her hand get better?

885 Mars: emot 44
  She fences with the left now, up north. We don't write. I
  expect I'd be terribly sad about it, if I let it stay.

886 Ruby: emot 47
  I don't think it would work for me. I'd worry about the
  knight... But I might try a ribbon. On one horn.

887 Mars:
  Yellow. I'll bring you six to choose from.

888: snd_bell
  *ding dong, ding dong*

889 Rex: emot 44
  Ruby, could you show me the way down? I've had bad luck
  with doors today.

890 Ruby: emot 43
  Me? Yes. I know all the stairs nobody uses.

891 Autumn: emot 26
  Saw the washroom. Paint's blistered over that sink. Surge
  isn't due for two weeks, Mars. Never used to heat up this
  early.

892 Mars: emot 54
  It's getting bigger, that's all. I can manage it. But one
  day I may not, and you're the only one in the city who
  could get near me. You remember what you promised,
  Autumn? If I ever stop being me?

893 Autumn: emot 45
  We were twelve. Kids say stuff.

894 Autumn: emot 28
  Yes, I remember! Shut up about it! It's never going to
  happen, so shut up!

895 Mars:
  Of course it isn't. I only like to know that you're
  keeping her sharp.

896 Mars: emot 52
  Come along. You owe me two buns.

# The east wing, after school. Marisa has packed.

897 Rex:
  I'm home! With three hours to spare, please note, and I
  came the long way around the park.

898 Marisa:
  So I see. I've made cocoa. How was your day?

899 Rex:
  You'd better sit down. Mars is a boy.

900 Marisa: emot 54
  Yes.

901 Rex: emot 61
  What do you mean, yes?

902 Marisa:
  He's on the class list, which I read in July. Was that
  you, before lunch? Our teacher took it for the fire
  drill. We all stood on the lawn.

903 Rex:
  You might have mentioned it.

904 Marisa: emot 47
  I thought you were being unusually grown-up.

905 Rex: emot 42
  Marisa, you never make cocoa. And why is my suitcase
  behind the sofa?

906 Marisa:
  Because it wouldn't fit under. I've reserved two seats on
  tomorrow's ten past nine, facing forward, and written to
  Stepmother. All you have to do is sign the Principal's
  form and drink your cocoa.

907 Rex: emot 41
  I don't think I'm going to.

908 Marisa:
  I thought you might say that, so I've prepared. One,
  there are monsters. Two, we can't fight them. Three, half
  the city hates our family, and having now read the
  appendix, I think they have a case.

909 Rex:
  They do. The Principal was there when the court left.
  They stood by the road and waved, Marisa, because they
  thought we were coming back.

910 Marisa: emot 33
  You were three days old! You weren't driving!

911 Rex: emot 26
  I would be this time.

912 Marisa:
  That's very fine, and it isn't a reason. If staying would
  help them, I would unpack this minute. So tell me. What
  can you do here that would be of use to one single
  person?

913 Marisa: emot 27
  And standing in front of things doesn't count.

914 Rex: emot 45
  Then nothing. I can't think of anything.

915 Marisa: emot 41
  You're supposed to argue. I have cards for if you argue.

916 Rex:
  I froze, you know. Before I moved. You asked me for a
  hand, and I lay there, the same as under the table. If I
  go back behind the palace wall now, I think I'll be lying
  there for good.

917 Marisa: emot 60
  I liked the wall. I know you didn't, and I know it's
  a dreadful thing to say. But for three years I knew
  where you were, and nothing came through any door 
  without an appointment. I slept quite well.

918 Marisa:
  Last night I got up five times to hear you snore.

919 Rex: emot 47
  You could go, you know. I wouldn't think less of you.

920 Marisa: emot 28
  Don't be offensive!

921 Marisa: emot 32
  You'd be dead in a week, and it wouldn't even be a
  monster. It would be something with a plug.

922 Rex:
  Very likely. But give me a little while to look for a
  reason. I've only been here two days.

923 Marisa:
  The tickets can be changed until Friday. You have until
  then. It has to be a real one, that I can check, and if
  you haven't got it, you sign and you don't sulk.

924 Rex:
  Agreed. I don't suppose the word 'homeward' means
  anything to you? Somebody kept saying it in my sleep.

925 Rex: emot 32
  No, don't. I heard it as I said it.

926 Marisa: emot 44
  Four, your own dreams agree with me.

927 Rex:
  There's the shutters starting. May I still have the
  cocoa?

928 Marisa: emot 47
  Half. It was a bribe, and you only half took it.

# The second dream. Allen and Amy get through.

929:
  Wednesday September 4, 2013

930:
  ...

931:
  ...

932:
  ...

933 Rex:
  Oh, not the clock again.

934 ???:
  H...o...m...e...w...a...r...d...

935 Rex: emot 32
  Yes, thank you. I got it last night.

936 ???:
  HOMEWARD!

937 Rex: emot 28
  I'm not going! I've just had all this from Marisa!

938 ???:
  Homew-

939 ???:
  Stop bellowing, you ox, he's answering you. That was a
  whole sentence. I think it's working.

940 ???:
  Is it? Why can't he see us, then?

941 Rex: emot 56
  Is there anything I can do from this end?

942 ???:
  No, it's my brother. He's standing on the runes.

943 Rex:
  Oh, that's better, something's coming. I can see a red
  scarf, and somebody in a green hood hitting it.

944 ???:
  I was standing near them. There! Can you see us now?

945 Rex: emot 61
  I know you. I've seen you somewhere. You're on the money.

946 Amy: emot 56
  Are we? How much? No, there isn't time. I'm Amy, that's
  Allen, and for us it's the year 1713.

947 Allen: emot 31
  Well met, Rex! We've just won the Crystal War!

948 Rex: italic, emot 58
  Allen and Amy. Two of the three heroes. I did a project
  on them, with a papier-mache horse.

949 Allen: emot 37
  Now, it's very simple. Imagine that time is a barn. No, a
  pie. And there's a hole in the pie, and it's raining
  wolves, and you're the goose.

950 Rex: emot 42
  I'm so sorry. I'm the goose?

951 Amy: emot 44
  He means that the monsters in your city are ours. They're
  left over from our war, and they're falling through a
  hole in time and landing on you, three hundred years
  later.

952 Amy:
  That's why killing them doesn't stick. They can't end
  in your time, because they don't belong in it. They 
  have to be sent back here, where we can finish them.

953 Allen:
  And that's you! You do the sending! You were born the
  very night the hole opened, and some of it got on you!

954 Rex: emot 41
  I think you may have the wrong number. I've been scanned.
  I'm almost exactly average.

955 Allen: emot 27
  It's no great size, as magic goes. Neither is a key. But
  we've knocked on every sleeping head for three centuries,
  and you're the only one who heard the clock.

956 Rex:
  Homeward. You weren't telling me to go home at all. It's
  the monsters who are supposed to.

957 Amy: emot 44
  It's the name of your technique. Put out your hand to a
  monster, say the word and mean it, and the monster comes
  back to us. It won't be in your park the next night, or
  ever again.

958 Rex: emot 40
  It stays gone? There's a girl in my class who has killed
  the same one on every birthday since she was twelve.
  There'd really be one fewer?

959 Allen: emot 30
  One fewer! Only it can't be wriggling. Think of an eel.

960 Amy:
  Don't think of an eel. He means that it won't work on a
  monster with any fight left in it. Somebody has to beat
  it first, and then you send it before it melts.

961 Rex:
  I have fought one! That is, I made its nose cold.

962 Rex: emot 45
  I couldn't beat a monster if it were already unwell.

963 Allen: emot 31
  Then get strong friends! That's all I ever did. Raise a
  company! Swear them in, give them a banner and a room to
  keep their boots in. What do you call that, in your day?

964 Rex: emot 56
  At school? I suppose it would be a club.

965 Amy: emot 38
  Oh, he'll like that. He's very fond of clubs.

966 ???:
  Ten seconds, you two. My arms are not made of oak.

967 Allen: emot 37
  That's Lloyd. He's holding the dream open.

968 Rex: emot 33
  Wait! Why is there a hole in time? What happened?

969 Amy: emot 44
  ...Another night. Lloyd should tell you that himself.

970 Allen: emot 31
  Found a club, Rex! A great big one, with nails in!

# Breakfast. Rex has his reason.

971 Rex:
  Marisa! I've got a reason!

972 Marisa:
  You're up before your alarms. Are you ill?

973 Rex:
  I had the dream with the clock again, and it's Allen and
  Amy. The heroes, from the ten-crown note. He's shorter
  than you'd think.

974 Marisa:
  I'll telephone Sora.

975 Marisa: emot 54
  No, go on. I'd like to be able to give her details.

976 Rex: emot 33
  The monsters are from their war, and they've fallen
  through time. If somebody knocks one down, I can send it
  back, and it stays there. Marisa, I could make Velloran
  smaller. A bit every night.

977 Marisa:
  Rex. You went to bed wishing that you were useful, and
  you dreamed that two famous people came to say you're the
  most useful person alive. I'm sorry, I truly am, but you
  must see how it...

978 Marisa: emot 61
  Go back to the clock. Was it about seventy to the minute,
  with a slight limp?

979 Rex: italic, emot 42
  She's stopped buttering.

980 Rex: emot 56
  You've heard it too?

981 Marisa: emot 41
  Whenever I scan you. It's just between the red and the
  blue, very faint. Nobody else has one. I've always put it
  down as a fault in my method, and it has annoyed me for
  three years.

982 Rex:
  You said it had to be something you could check.

983 Marisa: emot 32
  I did say that. We would need a monster, already beaten,
  and someone to beat it. Someone with no respect whatever
  for their own evening.

984 Rex: emot 44
  I know two. They have lunch on the roof.

# The roof. Rex asks Mars and Autumn for one night.

985 Rex:
  ...and then it stays gone. That's all of it.

986 Marisa: italic
  He left in the part about the goose. I told him not to.

987 Mars:
  Well, it's much the nicest dream anyone's ever told me.
  Usually it's just their teeth falling out.

988 Autumn: emot 26
  Had a man come through with magic salt. Had a professor.
  Had a lady with a gong. Every one of them was going to
  make it stop, and every time, my dad stayed up to watch.
  Not funny, Palace.

989 Rex:
  I know it isn't. It may not even be true, and I'd rather
  your father didn't hear about it unless it is.

990 Mars: emot 54
  You nearly died on Monday. You'd go back out, for a
  maybe?

991 Rex: emot 26
  You go out every night for less. All I'm asking is that
  you knock one down, as you would anyway, and let me say
  one word to it before it melts.

992 Autumn:
  And when nothing happens? When you've said your word and
  it just lies there looking at you?

993 Mars:
  Then we'll have had company, for once. Marisa, you seem a
  sensible person. Do you believe this?

994 Marisa: emot 54
  I don't believe things. I have one unexplained reading,
  and I'd like it explained.

995 Autumn: emot 42
  You're coming too? You fight with a book.

996 Marisa: emot 33
  It's six hundred pages, and I hit a Snatcher with it. He
  isn't going out there without me, and that part is not
  under discussion.

997 Rex: emot 55
  If it doesn't work, I'll sign the form. You can lend me
  that pen.

998 Mars: emot 30
  Oh, say yes, Autumn. Either you're rid of a monster or
  you're rid of him.

999 Marisa: emot 44
  It's a very well-designed experiment.

1000 Autumn: emot 27
  One night. School garden, before the bell. Stand where I
  put you, Palace, or Dolores will move you.
